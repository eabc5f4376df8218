#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlSurface.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

/// Plays draw lists through OpenGL ES 3. Lives only while the context is current.
class GlDevice {
public:
    /// Throws when the main shader cannot be built.
    GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice();

    /// Draws into the window. `origin` is the screen's bottom left corner in it; the bars around stay black.
    void Present(const DrawList& frame, Vector2Int origin);
    /// Draws into memory, leaving the window alone.
    Bitmap Capture(const DrawList& frame, Vector2Int size);
    /// Frees the pixels of a render texture.
    void Release(uint32_t texture);

private:
    void Upload(const DrawList& frame);
    void UploadAtlas();
    /// `screen` stands in for the window when it is given.
    void Draw(const DrawList& frame, GlSurface* screen, Vector2Int origin);
    void DrawBatches(const DrawList& frame, const DrawPass& pass, Vector2Int origin);
    GlSurface& TargetOf(const DrawPass& pass);
    const GlSurface* TextureOf(const DrawBatch& batch, const DrawPass& pass) const;
    const GlProgram& ProgramOf(const DrawBatch& batch);

    unsigned _vertexArray = 0;
    unsigned _buffers[2] = {};
    std::unique_ptr<GlSurface> _atlas;
    std::map<uint32_t, GlSurface> _renderTextures;
    std::unique_ptr<GlProgram> _plain;
    std::unique_ptr<GlProgram> _effects;
    std::unique_ptr<GlProgram> _mask;
    std::map<std::string, std::unique_ptr<GlProgram>> _custom;  ///< Null for one that failed to build.
};

}
