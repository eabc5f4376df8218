/*
 * Turns shapes into vertices, indices and batches at the end of a DrawList. The constructor notes
 * where the pass's batches begin and Finish stores their count, so nothing else may add batches to
 * that frame in between. Matrix, tint, opacity and style are written into each vertex, so changing
 * them keeps the batch; a new texture, clip, mask state or shader material needs another. A shape
 * first goes through Prepare, which picks the batch, then adds its indices, which count from the
 * current end of the vertices, and its vertices last.
 */
#include "engine/render/Painter.h"

#include "engine/math/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

/// The four lines that cut one axis of a sliced sprite, as local positions and as uv.
struct SliceLines {
    std::array<float, 4> Positions;
    std::array<float, 4> Uvs;
};

// Borders keep their size unless both together exceed the length, and then shrink equally. With
// length 100, borders of 10 pixels, a picture of 50 pixels and 2 units per pixel, the positions
// are 0, 20, 80, 100 and the uvs 0, 0.2, 0.8, 1. With length 30 the step drops to 1.5, so the
// inner lines meet at 15. A negative length turns the step negative too, which mirrors the
// borders.
SliceLines Slice(float start, float length, float lowBorder, float highBorder, float pixels, float unitsPerPixel) {
    const float borders = lowBorder + highBorder;
    const float fitting = borders > 0.0f ? std::min(unitsPerPixel, std::abs(length) / borders) : 0.0f;
    const float step = std::copysign(fitting, length);
    const float end = start + length;
    return {{start, start + lowBorder * step, end - highBorder * step, end},
            {0.0f, lowBorder / pixels, 1.0f - highBorder / pixels, 1.0f}};
}

}

// The frustum is built from _viewProjection, so that member has to stay declared before _frustum.
Painter::Painter(DrawList& frame, const DrawPass& pass, const Camera* camera)
    : _frame(frame),
      _pass(pass),
      _camera(camera),
      _viewProjection(pass.Projection * pass.View),
      _frustum(_viewProjection) {
    _pass.FirstBatch = frame.Batches.size();
}

void Painter::SetMatrix(const Matrix4& localToWorld) {
    _matrix = localToWorld;
}

// Only a material with its own shader is remembered by pointer, because OpenBatch reads its name
// and values later. Switching between materials of the main shader merely changes what the coming
// vertices carry, so the open batch goes on.
void Painter::SetMaterial(const Material* material) {
    static const MaterialLook plain;
    const MaterialLook& look = material != nullptr ? material->Look() : plain;
    const Material* shaderMaterial = look.HasOwnShader ? material : nullptr;
    if (shaderMaterial != _shaderMaterial) {
        _shaderMaterial = shaderMaterial;
        SplitBatch();
    }
    _tint = look.Tint;
    _uvTransform = look.UvTransform;
    _hasEffects = look.HasEffects;
    _style.Additive = look.Additive ? 255 : 0;
    _style.Lit = look.Lit ? 255 : 0;
    _style.Effects = look.Effects;
}

// This overwrites one field of the effects that SetMaterial copied, so it has to be called after
// SetMaterial. An amount of 0 leaves _hasEffects as it was, since the material may have other
// effects.
void Painter::SetGrayscale(float amount) {
    _style.Effects.Grayscale = static_cast<uint8_t>(Math::Clamp01(amount) * 255.0f);
    _hasEffects = _hasEffects || amount > 0.0f;
}

// Uses the longer of the matrix's x and y axes and the depth of its origin. With an orthographic
// projection the distance is 1: a scale of 1, a projection entry of 0.2 and a viewport 1000 high
// give 100 pixels per unit. The floor of 0.1 prevents a division by zero, and a negative result
// for an origin behind the camera.
float Painter::PixelsPerUnit() const {
    const float* m = _matrix.M;
    const float scale =
        std::sqrt(std::max(Vector3(m[0], m[1], m[2]).SqrMagnitude(), Vector3(m[4], m[5], m[6]).SqrMagnitude()));
    const float* projection = _viewProjection.M;
    const float distance = projection[3] * m[12] + projection[7] * m[13] + projection[11] * m[14] + projection[15];
    return scale * _pass.Projection.At(1, 1) * _pass.Viewport.Height * 0.5f / std::max(distance, 0.1f);
}

bool Painter::Sees(const Rect& rect) const {
    const float* m = _matrix.M;
    const Vector2 half = rect.Size() * 0.5f;
    // How far the turned rectangle reaches along one world axis. The absolute values make mirrored
    // rectangles, whose size is negative, work as well.
    const auto extent = [&](int row) { return std::abs(m[row] * half.X) + std::abs(m[4 + row] * half.Y); };
    return _frustum.Touches(_matrix.TransformPoint(Vector3(rect.Center())), {extent(0), extent(1), extent(2)});
}

bool Painter::Sees(const Bounds& worldBounds) const {
    return _frustum.Touches(worldBounds.Center, worldBounds.Extents());
}

void Painter::DrawTexture(const Texture& texture, const Rect& rect, Color color) {
    if (!Sees(rect)) {
        return;
    }
    const Vector2 stretch = rect.Size() / texture.PixelSize();
    // The more stretched axis decides the raster, so that neither axis is drawn from too small a
    // picture.
    const float unitsPerPixel = std::max(std::abs(stretch.X), std::abs(stretch.Y));
    DrawQuad(rect, texture.RegionAt(PixelsPerUnit() * unitsPerPixel), color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float unitsPerPixel, bool fillCenter) {
    const Vector4 border = sprite.Border();
    if (border == Vector4{}) {
        DrawTexture(sprite, rect, color);
        return;
    }
    if (!Sees(rect)) {
        return;
    }
    const TextureRegion region = sprite.RegionAt(PixelsPerUnit() * unitsPerPixel);
    const SliceLines x = Slice(rect.X, rect.Width, border.X, border.Z, sprite.PixelSize().X, unitsPerPixel);
    const SliceLines y = Slice(rect.Y, rect.Height, border.Y, border.W, sprite.PixelSize().Y, unitsPerPixel);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vector2 min{x.Positions[column], y.Positions[row]};
            const Vector2 max{x.Positions[column + 1], y.Positions[row + 1]};
            // A missing border, or a middle squeezed to nothing, gives cells without area, which
            // would only cost vertices.
            if (min.X == max.X || min.Y == max.Y || (row == 1 && column == 1 && !fillCenter)) {
                continue;
            }
            const Rect uv = Rect::FromMinMax({x.Uvs[column], y.Uvs[row]}, {x.Uvs[column + 1], y.Uvs[row + 1]});
            AddQuad(min, max, region, color, uv, Wrap::Clamp);
        }
    }
}

void Painter::DrawTiled(const Texture& texture, const Rect& rect, Color color, float unitsPerPixel) {
    if (!Sees(rect) || unitsPerPixel <= 0.0f) {
        return;
    }
    // A rectangle 300 wide, with a picture of 100 pixels at 0.5 units each, shows 300 / 50 = 6
    // repeats. A mirrored size would give negative repeats, so the sign is dropped from the uv.
    const Vector2 repeats = rect.Size() / (texture.PixelSize() * unitsPerPixel);
    const Rect uv{0.0f, 0.0f, std::abs(repeats.X), std::abs(repeats.Y)};
    DrawQuad(rect, texture.RegionAt(PixelsPerUnit() * unitsPerPixel), color, uv, Wrap::Repeat);
}

void Painter::DrawQuad(const Rect& rect, const TextureRegion& region, Color color, const Rect& uv, Wrap wrap) {
    AddQuad(rect.Min(), rect.Max(), region, color, uv, wrap);
}

void Painter::DrawQuads(std::span<const Vertex> vertices, const TextureRegion& region, Wrap wrap) {
    const size_t quads = vertices.size() / 4;
    if (quads == 0) {
        return;
    }
    Prepare(region, wrap, quads * 6);
    // No vertex has been added yet, so the base for each quad is the current end plus four for
    // every quad before it. Vertices left over after the last full quad get no indices.
    for (size_t quad = 0; quad < quads; ++quad) {
        AddQuadIndices(static_cast<uint32_t>(_frame.Vertices.size() + quad * 4));
    }
    AddVertices(vertices);
}

void Painter::DrawTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                            const TextureRegion& region, Wrap wrap) {
    AddTriangles(indices, vertices.size(), region, wrap);
    AddVertices(vertices);
}

void Painter::DrawMesh(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices, const Texture* texture,
                       Color color) {
    // A mesh gives no size for the pixels of its texture, so each counts as 1 /
    // Sprite::PixelsPerUnit of a unit.
    const float scale = PixelsPerUnit() / Sprite::PixelsPerUnit;
    AddTriangles(indices, vertices.size(), texture != nullptr ? texture->RegionAt(scale) : Atlas::White(),
                 Wrap::Repeat);
    const uint32_t packed = Shaded(color).Packed();
    for (const MeshVertex& vertex : vertices) {
        AddVertex(vertex.Position, vertex.Uv, packed);
    }
}

void Painter::PushClip(const Rect& rect) {
    Vector2 min{Math::Infinity, Math::Infinity};
    Vector2 max = -min;
    // A turned or tilted rectangle can have its extremes at any corner, so all four are projected
    // and the box is taken around them.
    for (const Vector2 corner : {Vector2::Zero, Vector2::Up, Vector2::One, Vector2::Right}) {
        const Vector3 projected = _viewProjection.ProjectPoint(_matrix.TransformPoint(Vector3(rect.PointAt(corner))));
        const Vector2 pixel = _pass.Viewport.PointAt((projected.XY() + Vector2::One) * 0.5f);
        min = Vector2::Min(min, pixel);
        max = Vector2::Max(max, pixel);
    }
    // Each entry already includes the limits below it, so Clip needs only the last one and popping
    // restores the outer limit.
    _clips.push_back(Rect::FromMinMax(min, max).Intersection(Clip()));
    SplitBatch();
}

void Painter::PopClip() {
    if (!_clips.empty()) {
        _clips.pop_back();
        SplitBatch();
    }
}

void Painter::BeginMask() {
    // The range is empty until EndMask sets its end.
    _masks.push_back({_frame.Batches.size(), _frame.Batches.size()});
    _writesMask = true;
    SplitBatch();
}

void Painter::EndMask() {
    if (_writesMask) {
        _masks.back().End = _frame.Batches.size();
        _writesMask = false;
        SplitBatch();
    }
}

void Painter::SetMaskInverted(bool inverted) {
    const bool isInverted = inverted && !_masks.empty();
    if (isInverted != _maskIsInverted) {
        _maskIsInverted = isInverted;
        SplitBatch();
    }
}

void Painter::PopMask() {
    if (_masks.empty()) {
        return;
    }
    // Closes a mask whose EndMask was never called, so that its range is complete before the loop
    // reads it.
    EndMask();
    // Draws the mask's batches again to take their stencil steps back. They reuse the same
    // indices, so no vertices are added. The outermost mask was written at depth 0 and left 1 in
    // the stencil, so its erasers work at depth 1. End stays fixed while erasers are appended,
    // which keeps the loop from reaching them.
    for (size_t index = _masks.back().First; index < _masks.back().End; ++index) {
        // A copy rather than a reference, because push_back may move the batches.
        DrawBatch eraser = _frame.Batches[index];
        eraser.Stencil = StencilMode::Decrement;
        ++eraser.StencilDepth;
        _frame.Batches.push_back(std::move(eraser));
    }
    _masks.pop_back();
    SplitBatch();
}

void Painter::SplitBatch() {
    _batchIsOpen = false;
}

void Painter::Recover() {
    SetMaskInverted(false);
    // Masks have to be popped one by one, since popping adds the batches that undo their stencil
    // marks. Clips exist only in this object and can simply be dropped.
    while (!_masks.empty()) {
        PopMask();
    }
    _clips.clear();
    SplitBatch();
}

void Painter::Finish() {
    _pass.BatchCount = _frame.Batches.size() - _pass.FirstBatch;
    _frame.Passes.push_back(_pass);
}

const Rect& Painter::Clip() const {
    return _clips.empty() ? _pass.Viewport : _clips.back();
}

// Has to run before the indices are pushed, because a new batch starts at the current end of the
// index list. One shape with effects marks the whole batch.
void Painter::Prepare(const TextureRegion& region, Wrap wrap, size_t indexCount) {
    if (!_batchIsOpen || _frame.Batches.back().Texture != region.Texture) {
        OpenBatch(region.Texture);
    }
    DrawBatch& batch = _frame.Batches.back();
    batch.IndexCount += static_cast<uint32_t>(indexCount);
    batch.HasEffects = batch.HasEffects || _hasEffects;
    _style.Region[0] = region.Left;
    _style.Region[1] = region.Bottom;
    _style.Region[2] = region.Right;
    _style.Region[3] = region.Top;
    _style.Page = region.Page;
    _style.Repeats = wrap == Wrap::Repeat ? 255 : 0;
}

void Painter::OpenBatch(uint32_t texture) {
    DrawBatch& batch = _frame.Batches.emplace_back();
    batch.FirstIndex = static_cast<uint32_t>(_frame.Indices.size());
    batch.Texture = texture;
    batch.Clip = Clip();
    batch.Stencil = _writesMask ? StencilMode::Increment : StencilMode::Test;
    // The mask being written is already on the stack but has not marked the stencil yet, so it
    // does not count. While a first mask is written the depth is 0; after EndMask, shapes are
    // tested at 1.
    batch.StencilDepth = static_cast<int>(_masks.size()) - (_writesMask ? 1 : 0);
    batch.InvertsStencil = _maskIsInverted;
    if (_shaderMaterial != nullptr) {
        batch.Shader = _shaderMaterial->Shader();
        batch.Uniforms = _shaderMaterial->Values();
    }
    _batchIsOpen = true;
}

void Painter::AddQuad(Vector2 min, Vector2 max, const TextureRegion& region, Color color, const Rect& uv, Wrap wrap) {
    Prepare(region, wrap, 6);
    AddQuadIndices(static_cast<uint32_t>(_frame.Vertices.size()));
    const uint32_t packed = Shaded(color).Packed();
    AddVertex({min.X, min.Y, 0.0f}, uv.Min(), packed);
    AddVertex({min.X, max.Y, 0.0f}, {uv.X, uv.YMax()}, packed);
    AddVertex({max.X, max.Y, 0.0f}, uv.Max(), packed);
    AddVertex({max.X, min.Y, 0.0f}, {uv.XMax(), uv.Y}, packed);
}

Color Painter::Shaded(Color color) const {
    const Color tinted = color * _tint;
    return _opacity == 1.0f ? tinted : tinted.WithAlpha(tinted.A * _opacity);
}

void Painter::AddVertex(Vector3 position, Vector2 uv, uint32_t color) {
    // X and Y scale, Z and W shift: a uv of 0.5 with a scale of 2 and a shift of 0.25 becomes
    // 1.25.
    const Vector2 placedUv{uv.X * _uvTransform.X + _uvTransform.Z, uv.Y * _uvTransform.Y + _uvTransform.W};
    _frame.Vertices.push_back({_matrix.TransformPoint(position), placedUv, color, _style});
}

void Painter::AddVertices(std::span<const Vertex> vertices) {
    for (const Vertex& vertex : vertices) {
        AddVertex(vertex.Position, vertex.Uv, Shaded(vertex.Color).Packed());
    }
}

void Painter::AddTriangles(std::span<const uint32_t> indices, size_t vertexCount, const TextureRegion& region,
                           Wrap wrap) {
    if (indices.empty()) {
        return;
    }
    // Checked before Prepare, so that a throw leaves no batch claiming indices that were never
    // added.
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertexCount) {
        throw std::out_of_range("The triangles name a vertex that does not exist");
    }
    Prepare(region, wrap, indices.size());
    const auto first = static_cast<uint32_t>(_frame.Vertices.size());
    for (const uint32_t index : indices) {
        _frame.Indices.push_back(first + index);
    }
}

void Painter::AddQuadIndices(uint32_t first) {
    const uint32_t indices[] = {first, first + 1, first + 2, first + 2, first + 3, first};
    _frame.Indices.insert(_frame.Indices.end(), std::begin(indices), std::end(indices));
}

}
