/*
 * Builds one shared draw list from the scene and hands it to the OpenGL device. BuildFrame empties
 * the list, then paints a pass for each camera and last the overlay, which therefore lies on top.
 * DrawFrame presents the list unless the window already shows it, while Capture draws a freshly
 * built one into memory.
 */
#include "engine/render/Graphics.h"

#include "engine/camera/Camera.h"
#include "engine/object/Error.h"
#include "engine/object/Statics.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawableSet.h"
#include "engine/render/GlDevice.h"
#include "engine/render/GlobalLight.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/StillFrame.h"
#include "engine/scene/Time.h"

#include <memory>

namespace engine::Graphics {

namespace {

/// Overlay coordinates are pixels, and so is their depth.
constexpr float OverlayDepth = 100000.0f;

/// Belongs to the window, and so outlasts a restart.
std::unique_ptr<GlDevice> device;
// Refilled by every BuildFrame, so a reference to it sees the next frame's contents.
DrawList frame;
StillFrame shown;
/// Those of ShaderGlobals::Changes() that the frames made by setting the shaders' clock.
int clockChanges = 0;

/// The changes of every value that shaders share, but the clock.
int ShaderChangesButTheClock() {
    return ShaderGlobals::Changes() - clockChanges;
}

// Appends one pass to the shared frame. The overlay has no camera and passes null.
void Paint(const DrawPass& pass, const Camera* camera) {
    Painter painter(frame, pass, camera);
    DrawableSet::TopLevel().DrawTopLevel(painter);
    painter.Finish();
}

DrawPass PassOf(const Camera& camera) {
    // Target 0 stands for the screen, for cameras without a target texture.
    return {.Target = camera.TargetTexture ? camera.TargetTexture->Id() : 0,
            .TargetSize = Vector2Int::Round(camera.TargetSize()),
            .Viewport = camera.PixelRect(),
            .Background = camera.ClearsBackground ? std::optional(camera.Background) : std::nullopt,
            .View = camera.WorldToCameraMatrix(),
            .Projection = camera.ProjectionMatrix(),
            .Light = GlobalLight::Current()};
}

DrawPass OverlayPass() {
    const Vector2 size = Screen::Size();
    return {.TargetSize = Vector2Int::Round(size),
            .Viewport = {0.0f, 0.0f, size.X, size.Y},
            .Projection = Matrix4::Ortho(0.0f, size.X, 0.0f, size.Y, -OverlayDepth, OverlayDepth)};
}

void BeginFrame() {
    static const ShaderProperty time("_Time");
    // Setting the clock may itself count as a change. Only the difference around the call goes
    // into clockChanges: if the count goes from 40 to 41, clockChanges grows by 1 and
    // ShaderChangesButTheClock stays the same. Otherwise the advancing clock alone could make a
    // frame look changed.
    const int changesBeforeClock = ShaderGlobals::Changes();
    ShaderGlobals::SetFloat(time, Time::UnscaledNow());
    clockChanges += ShaderGlobals::Changes() - changesBeforeClock;
    Atlas::Trim();
    DrawableSet::PlaceAll();
    frame.Vertices.clear();
    frame.Indices.clear();
    frame.Batches.clear();
    frame.Passes.clear();
}

}

ON_RESET {
    Atlas::Clear();
}

void Initialize() {
    device = std::make_unique<GlDevice>();
    Atlas::SetKeepsPixels(true);
    // A new device has drawn nothing yet, so the next frame must not be skipped as already shown.
    shown.Forget();
}

void Shutdown() {
    device.reset();
    Atlas::SetKeepsPixels(false);
    shown.Forget();
}

bool HasDevice() {
    return device != nullptr;
}

const DrawList& BuildFrame() {
    BeginFrame();
    // By index, because a drawable that asks for the cameras has the list sorted again.
    for (size_t index = 0; index < Camera::All().size(); ++index) {
        const Camera& camera = *Camera::All()[index];
        Paint(PassOf(camera), &camera);
    }
    Paint(OverlayPass(), nullptr);
    return frame;
}

bool DrawFrame() {
    // Built before the device is checked, so the scene is placed and painted without one too.
    BuildFrame();
    const Vector2Int origin = Screen::OriginInWindow();
    // Waiting atlas uploads force a draw even when the list is the same, because the pixels behind
    // it may differ.
    if (!device || (shown.IsShown(frame, origin, ShaderChangesButTheClock()) && !Atlas::HasUploads())) {
        return false;
    }
    device->Present(frame, origin);
    shown.Remember(frame, origin, ShaderChangesButTheClock());
    return true;
}

void ForgetShownFrame() {
    shown.Forget();
}

Bitmap Capture() {
    if (!device) {
        Throw("There is no graphics device to draw with");
    }
    return device->Capture(BuildFrame(), {Screen::Width(), Screen::Height()});
}

bool SaveScreenshot(const std::string& path) {
    // The device is checked first, so a missing one gives false instead of the exception from
    // Capture.
    return device && Capture().SavePng(path);
}

void ReleaseTexture(uint32_t id) {
    if (device) {
        device->Release(id);
    }
}

}
