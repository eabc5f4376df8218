#pragma once

#include "engine/math/Matrix4.h"
#include "engine/math/Rect.h"
#include "engine/render/ShaderProperty.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What a material tells the main shader, packed as each vertex carries it.
struct VertexEffects {
    uint8_t Dissolve = 0;
    uint8_t Freeze = 0;
    uint8_t Burning = 0;
    uint8_t Grayscale = 0;
    uint32_t Blink = 0;
    uint32_t Add = 0;
    uint32_t Blend = 0;
    Vector2 NoiseOrigin;

    bool operator==(const VertexEffects&) const = default;
};

/// The part of a vertex that all vertices of one shape share.
struct VertexStyle {
    uint16_t Region[4] = {};
    uint8_t Page = 0;
    uint8_t Repeats = 0;
    uint8_t Additive = 0;
    uint8_t Lit = 0;
    VertexEffects Effects;

    bool operator==(const VertexStyle&) const = default;
};

/// The input of content/shaders/Surface.vert.
struct GpuVertex {
    Vector3 Position;
    Vector2 Uv;
    uint32_t Color = 0;
    VertexStyle Style;

    bool operator==(const GpuVertex&) const = default;
};

enum class StencilMode { Test, Increment, Decrement };

/// Triangles that take one draw call.
struct DrawBatch {
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
    uint32_t Texture = 0;  ///< As in TextureRegion.
    std::string Shader;    ///< Empty: the main shader.
    std::vector<ShaderValue> Uniforms;
    bool HasEffects = false;
    Rect Clip;  ///< In pixels of the target.
    StencilMode Stencil = StencilMode::Test;
    int StencilDepth = 0;         ///< Only pixels inside this many masks are touched.
    bool InvertsStencil = false;  ///< Only the other pixels are.

    bool operator==(const DrawBatch&) const = default;
};

/// What one camera, or the overlay, draws.
struct DrawPass {
    uint32_t Target = 0;  ///< 0: the screen; otherwise the id of a render texture.
    Vector2Int TargetSize;
    Rect Viewport;  ///< In pixels of the target.
    std::optional<Color> Background;
    Matrix4 View;
    Matrix4 Projection;
    Color Light;
    size_t FirstBatch = 0;
    size_t BatchCount = 0;

    bool operator==(const DrawPass&) const = default;
};

/// A whole frame, ready for the graphics device. Building it needs none.
struct DrawList {
    std::vector<GpuVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<DrawBatch> Batches;
    std::vector<DrawPass> Passes;

    int DrawCalls() const { return static_cast<int>(Batches.size()); }
    bool operator==(const DrawList&) const = default;
};

}
