#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <string>

namespace engine {

struct DrawList;

}

/// Draws frames: the cameras in order of depth, those with a target texture first, and the overlay above them.
/// Nothing in the game depends on a frame being drawn.
namespace engine::Graphics {

/// Call once an OpenGL ES 3 context with 8 stencil bits is current. Throws when the main shader does not build.
void Initialize();
/// Call before the context is destroyed.
void Shutdown();
bool HasDevice();

/// Sorts, culls and batches the scene, with or without a device. The list lasts until the next frame is built.
const DrawList& BuildFrame();
/// Builds the frame and, with a device, draws it into the window, unless the window shows that picture already. True
/// when it drew, and the caller is to swap the buffers.
bool DrawFrame();
/// The window has lost its picture: the next frame is drawn even if nothing has changed.
void ForgetShownFrame();
/// Draws the screen into memory. Throws without a device.
Bitmap Capture();
/// Writes what Capture gives as a PNG file. False when there is no device or the file cannot be written.
bool SaveScreenshot(const std::string& path);

/// Frees what the device holds for a render texture.
void ReleaseTexture(uint32_t id);

}
