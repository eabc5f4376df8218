#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frustum.h"
#include "engine/render/TextureRegion.h"

#include <span>
#include <vector>

namespace engine {

class Camera;
class Material;
class Sprite;
class Texture;
struct MeshVertex;

/// A corner of a triangle. Uv runs from (0, 0) at the bottom left of the picture to (1, 1) at its top right.
struct Vertex {
    Vector3 Position;
    Vector2 Uv;
    engine::Color Color;
};

/// What lies beyond uv 0..1.
enum class Wrap { Clamp, Repeat };

/// What a Drawable draws with. Shapes are given in the space of the current matrix and appear in the order of the
/// calls; they share a draw call until the clip, the mask, the render texture or the custom shader changes.
class Painter {
public:
    /// Adds a pass to the frame and paints into it until Finish.
    Painter(DrawList& frame, const DrawPass& pass, const Camera* camera = nullptr);

    /// Null in the overlay.
    const Camera* ViewingCamera() const { return _camera; }
    /// From local space to the world, which in the overlay is the screen in pixels.
    void SetMatrix(const Matrix4& localToWorld);
    const Matrix4& Matrix() const { return _matrix; }
    /// Null paints plainly and unlit. The material must outlive the shapes' calls.
    void SetMaterial(const Material* material);
    /// 0..1; lasts until the next SetMaterial.
    void SetGrayscale(float amount);
    /// 0..1: multiplies the opacity of every shape, whatever its material, until it is set again. A canvas fades the
    /// world that it shows by it.
    void SetOpacity(float opacity) { _opacity = opacity; }
    float Opacity() const { return _opacity; }
    /// How many pixels of the target one local unit covers.
    float PixelsPerUnit() const;
    /// False when the local rectangle surely lies outside the view.
    bool Sees(const Rect& rect) const;
    bool Sees(const Bounds& worldBounds) const;

    /// Stretches the whole picture over the rectangle. A negative width or height mirrors it.
    void DrawTexture(const Texture& texture, const Rect& rect, Color color);
    /// Stretches the middle and keeps the sprite's borders, which shrink only when they do not fit.
    /// `unitsPerPixel` is the local size of one pixel of the sprite.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float unitsPerPixel, bool fillCenter = true);
    /// Repeats the picture from the rectangle's lowest corner.
    void DrawTiled(const Texture& texture, const Rect& rect, Color color, float unitsPerPixel);
    void DrawQuad(const Rect& rect, const TextureRegion& region, Color color, const Rect& uv = {0, 0, 1, 1},
                  Wrap wrap = Wrap::Clamp);
    /// Four vertices a quad, in order around it.
    void DrawQuads(std::span<const Vertex> vertices, const TextureRegion& region, Wrap wrap = Wrap::Clamp);
    /// Throws when an index is out of range.
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const TextureRegion& region,
                       Wrap wrap = Wrap::Clamp);
    /// In one colour, with the picture repeated at the sharpness of the world's art. A null texture is plain white.
    void DrawMesh(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices, const Texture* texture,
                  Color color);

    /// Limits painting to the upright box around a local rectangle, inside the limit so far.
    void PushClip(const Rect& rect);
    void PopClip();
    /// The shapes between BeginMask and EndMask are not shown. Until PopMask, painting is limited to their opaque
    /// pixels. Masks nest.
    void BeginMask();
    void EndMask();
    void PopMask();
    /// While set, shapes appear only outside the masks. Without a mask it changes nothing.
    void SetMaskInverted(bool inverted);

    /// Starts a new draw call, so that what follows does not make what went before pay for the effects shader.
    void SplitBatch();
    /// Drops the clips and masks that a failed drawable left behind.
    void Recover();
    void Finish();

private:
    struct MaskBatches {
        size_t First = 0;
        size_t End = 0;
    };

    const Rect& Clip() const;
    /// The colour with the material's tint and the opacity.
    Color Shaded(Color color) const;
    /// Makes the last batch one that these indices can join, and sets the style of the coming vertices.
    void Prepare(const TextureRegion& region, Wrap wrap, size_t indexCount);
    void OpenBatch(uint32_t texture);
    void AddQuad(Vector2 min, Vector2 max, const TextureRegion& region, Color color, const Rect& uv, Wrap wrap);
    void AddVertex(Vector3 position, Vector2 uv, uint32_t color);
    void AddVertices(std::span<const Vertex> vertices);
    void AddTriangles(std::span<const uint32_t> indices, size_t vertexCount, const TextureRegion& region, Wrap wrap);
    void AddQuadIndices(uint32_t first);

    DrawList& _frame;
    DrawPass _pass;
    const Camera* _camera = nullptr;
    Matrix4 _viewProjection;
    Frustum _frustum;
    Matrix4 _matrix;
    const Material* _shaderMaterial = nullptr;  ///< The material while it has a shader of its own.
    Color _tint;
    float _opacity = 1.0f;
    Vector4 _uvTransform{1, 1, 0, 0};
    VertexStyle _style;
    bool _hasEffects = false;
    bool _batchIsOpen = false;
    std::vector<Rect> _clips;
    std::vector<MaskBatches> _masks;
    bool _writesMask = false;
    bool _maskIsInverted = false;
};

}
