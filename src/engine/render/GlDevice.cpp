/*
 * Draws finished frames with OpenGL ES. The constructor builds the programs and binds one vertex
 * array and its two buffers, which later uploads rely on. Each frame first sends new atlas
 * pictures and the geometry, then clears the screen and runs the passes in order. Each batch
 * chooses its texture, program, scissor and stencil before its draw call. Present and Capture
 * share this path and differ only in the surface that stands for the screen and in the origin.
 */
#include "engine/render/GlDevice.h"

#include "engine/application/DeviceInfo.h"
#include "engine/assets/Content.h"
#include "engine/object/Error.h"
#include "engine/object/Log.h"
#include "engine/render/Atlas.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <span>

namespace engine {

namespace {

/// One input of the vertex shader, in the order of their locations.
struct Attribute {
    GLint Count;
    GLenum Type;
    size_t Offset;
};

// The position in this list is the location in the shader, so both must change together. An entry
// of four bytes may span several fields: the one at Page also carries Repeats, Additive and Lit,
// and the one at Dissolve runs on to Grayscale. Those fields must stay adjacent and in order.
constexpr Attribute Attributes[] = {
    {3, GL_FLOAT, offsetof(GpuVertex, Position)},
    {2, GL_FLOAT, offsetof(GpuVertex, Uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, Color)},
    {4, GL_UNSIGNED_SHORT, offsetof(GpuVertex, Style.Region)},
    {4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, Style.Page)},
    {4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, Style.Effects.Dissolve)},
    {4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, Style.Effects.Blink)},
    {4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, Style.Effects.Add)},
    {4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, Style.Effects.Blend)},
    {2, GL_FLOAT, offsetof(GpuVertex, Style.Effects.NoiseOrigin)},
};

std::string ShaderSource(const std::string& file) {
    const std::optional<std::string> source = Content::Read("shaders/" + file);
    if (!source) {
        Throw("There is no shaders/" + file);
    }
    return *source;
}

std::unique_ptr<GlProgram> BuildProgram(const std::string& name, const std::string& defines = "") {
    // The defines come first so that both sources see them. The #line directive restarts the
    // count, so that compile errors give line numbers of the .frag file.
    const std::string fragment = defines + ShaderSource("Surface.glsl") + "#line 1\n" + ShaderSource(name + ".frag");
    return std::make_unique<GlProgram>(ShaderSource("Surface.vert"), fragment);
}

/// Calls glViewport or glScissor with a rectangle rounded to whole pixels.
void SetPixelRect(PFNGLSCISSORPROC function, const Rect& rect, Vector2Int origin) {
    // Rounds the edges and not the size, so that neighbours still meet: 0 to 10.4 and 10.4 to 20.8
    // become 0 to 10 and 10 to 21. A negative size, which OpenGL rejects, becomes 0.
    const Vector2Int min = Vector2Int::Round(rect.Min());
    const Vector2Int size = Vector2Int::Round(rect.Max()) - min;
    function(origin.X + min.X, origin.Y + min.Y, std::max(size.X, 0), std::max(size.Y, 0));
}

void ClearTo(Color color) {
    // glClear obeys the colour mask, which a preceding mask batch may have switched off.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Premultiplied, as the blend function and the pictures are.
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Masks count in the stencil buffer. An Increment at depth 0 raises the pixels it covers from 0 to
// 1, a Test at depth 1 then paints only there, and a Decrement at depth 1 brings them back to 0. A
// nested mask increments at depth 1, so it counts only inside the outer one.
void SetStencil(const DrawBatch& batch) {
    const bool paints = batch.Stencil == StencilMode::Test;
    glColorMask(paints, paints, paints, paints);
    if (paints && batch.StencilDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    const GLenum change = batch.Stencil == StencilMode::Increment ? GL_INCR : GL_DECR;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(batch.InvertsStencil ? GL_NOTEQUAL : GL_EQUAL, batch.StencilDepth, 0xFF);
    // Only pixels that pass the comparison change the count, and painting leaves it as it is.
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : change);
}

void BindScreen(GlSurface* standIn) {
    if (standIn != nullptr) {
        standIn->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

}

GlDevice::GlDevice()
    : _plain(BuildProgram("Plain")), _effects(BuildProgram("Effects")), _mask(BuildProgram("Plain", "#define MASK\n")) {
    const auto describe = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    DeviceInfo::Graphics = {describe(GL_RENDERER), "OpenGL ES 3", describe(GL_VERSION)};
    glGenVertexArrays(1, &_vertexArray);
    // Bound before the buffers, because the vertex array records the index buffer and the
    // attributes set while it is bound.
    glBindVertexArray(_vertexArray);
    glGenBuffers(2, _buffers);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    GLuint location = 0;
    for (const Attribute& attribute : Attributes) {
        glEnableVertexAttribArray(location);
        // Integer inputs are normalised: a byte of 255 and a region value of 65535 both reach the
        // shader as 1.0. The last argument is an offset into the bound array buffer.
        glVertexAttribPointer(location++, attribute.Count, attribute.Type, attribute.Type != GL_FLOAT,
                              sizeof(GpuVertex), reinterpret_cast<const void*>(attribute.Offset));
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlDevice::~GlDevice() {
    glDeleteBuffers(2, _buffers);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GlDevice::Present(const DrawList& frame, Vector2Int origin) {
    Draw(frame, nullptr, origin);
}

Bitmap GlDevice::Capture(const DrawList& frame, Vector2Int size) {
    GlSurface screen(size, 1);
    // The surface lives only for this call, so its pixels are read before it goes.
    Draw(frame, &screen, {});
    return screen.Read();
}

void GlDevice::Release(uint32_t texture) {
    _renderTextures.erase(texture);
}

void GlDevice::Upload(const DrawList& frame) {
    UploadAtlas();
    glBufferData(GL_ARRAY_BUFFER, frame.Vertices.size() * sizeof(GpuVertex), frame.Vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, frame.Indices.size() * sizeof(uint32_t), frame.Indices.data(),
                 GL_STREAM_DRAW);
}

void GlDevice::UploadAtlas() {
    // The layer count of a texture is fixed when it is made, so more pages need a larger one that
    // takes over the old layers. This comes before the writes, which may go to a new page. Fewer
    // pages after a Clear keep the texture as it is.
    if (Atlas::PageCount() > (_atlas ? _atlas->Layers() : 0)) {
        auto larger = std::make_unique<GlSurface>(Vector2Int{Atlas::PageSize, Atlas::PageSize}, Atlas::PageCount());
        if (_atlas) {
            larger->CopyFrom(*_atlas);
        }
        _atlas = std::move(larger);
    }
    for (const Atlas::Upload& upload : Atlas::TakeUploads()) {
        _atlas->Write(upload.Page, upload.X, upload.Y, upload.Picture);
    }
}

void GlDevice::Draw(const DrawList& frame, GlSurface* screen, Vector2Int origin) {
    Upload(frame);
    BindScreen(screen);
    // The scissor left by the last batch would otherwise confine this clear to a part of the
    // screen.
    glDisable(GL_SCISSOR_TEST);
    ClearTo(Color::Black);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawPass& pass : frame.Passes) {
        BindScreen(pass.Target == 0 ? screen : &TargetOf(pass));
        // The origin shifts only what goes to the screen; a render texture starts at its own
        // corner.
        DrawBatches(frame, pass, pass.Target == 0 ? origin : Vector2Int{});
    }
    BindScreen(nullptr);
}

void GlDevice::DrawBatches(const DrawList& frame, const DrawPass& pass, Vector2Int origin) {
    SetPixelRect(glViewport, pass.Viewport, origin);
    if (pass.Background) {
        // The viewport does not limit glClear, but the scissor does, so other cameras' parts of
        // the target stay untouched.
        SetPixelRect(glScissor, pass.Viewport, origin);
        ClearTo(*pass.Background);
    }
    for (const DrawBatch& batch : std::span(frame.Batches).subspan(pass.FirstBatch, pass.BatchCount)) {
        const GlSurface* texture = TextureOf(batch, pass);
        if (texture == nullptr) {
            continue;
        }
        texture->BindAsTexture();
        ProgramOf(batch).Use(pass, batch);
        SetPixelRect(glScissor, batch.Clip, origin);
        SetStencil(batch);
        // The index buffer is bound, so this argument is an offset in bytes: first index 6 gives
        // 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.FirstIndex * sizeof(uint32_t)));
    }
}

GlSurface& GlDevice::TargetOf(const DrawPass& pass) {
    // Makes a surface only for an id that is not yet known. Later passes reuse it at its first
    // size until Release drops it.
    return _renderTextures.try_emplace(pass.Target, pass.TargetSize, 1).first->second;
}

// A render texture shows nothing before it was first drawn into, and nothing inside itself.
const GlSurface* GlDevice::TextureOf(const DrawBatch& batch, const DrawPass& pass) const {
    if (batch.Texture == 0) {
        return _atlas.get();
    }
    const auto found = _renderTextures.find(batch.Texture);
    // On null DrawBatches skips the batch. OpenGL leaves it undefined what reading from the
    // texture being drawn into gives.
    return found == _renderTextures.end() || batch.Texture == pass.Target ? nullptr : &found->second;
}

const GlProgram& GlDevice::ProgramOf(const DrawBatch& batch) {
    // Mask batches write no colour, so their own shader and effects do not matter.
    if (batch.Stencil != StencilMode::Test) {
        return *_mask;
    }
    if (batch.Shader.empty()) {
        return batch.HasEffects ? *_effects : *_plain;
    }
    // The empty entry is stored before the build. If that fails, the entry stays null, so the
    // error is logged once and later batches use the plain program without another attempt.
    const auto [entry, isNew] = _custom.try_emplace(batch.Shader);
    if (isNew) {
        try {
            entry->second = BuildProgram(batch.Shader);
        } catch (const std::exception& error) {
            Log::Error("shaders/" + batch.Shader + ".frag: " + error.what());
        }
    }
    return entry->second ? *entry->second : *_plain;
}

}
