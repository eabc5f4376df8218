#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Spline.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace engine {

class SpriteShape;

/// The triangles of a sprite shape, in its local space.
struct ShapeGeometry {
    /// A run of triangles with one picture. Its indices count from its own first vertex.
    struct Segment {
        int SpriteIndex = 0;  ///< Into the shape's edge sprites, or Fill.
        int IndexCount = 0;
        int VertexCount = 0;
    };

    static constexpr int Fill = -1;

    std::vector<MeshVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<Segment> Segments;
    engine::Bounds Bounds;
};

/// Builds a sprite shape's triangles in place of the usual fill and edge.
class ShapeGeometryCreator : public Asset {
public:
    /// The room to reserve, in vertices.
    virtual int GetVertexArrayCount(const SpriteShape& shape) const = 0;
    /// Fills the empty geometry.
    virtual void MakeCreatorJob(const SpriteShape& shape, ShapeGeometry& geometry) = 0;
};

/// Runs each time a sprite shape has built its triangles.
class ShapeGeometryModifier : public Asset {
public:
    virtual void MakeModifierJob(SpriteShape& shape, ShapeGeometry& geometry) = 0;
};

/// Scenery drawn from a spline: a tiled fill inside a closed one, and a band of sprites along it. It regenerates when
/// it starts and in every frame in which its spline, detail or edge width has changed.
class SpriteShape final : public Renderer {
public:
    engine::Spline Spline;
    int SplineDetail = 16;  ///< Points on each curve, its two ends included.
    Ref<Sprite> FillSprite;
    std::vector<Ref<Sprite>> EdgeSprites;
    float EdgeWidth = 0.0f;  ///< 0: the height of the edge sprite.
    engine::Color Color;
    Ref<ShapeGeometryCreator> Creator;
    std::vector<Ref<ShapeGeometryModifier>> Modifiers;

    /// Builds the triangles and runs the modifiers now. Logs an error and stops when a modifier leads back here.
    void Regenerate();
    const ShapeGeometry& Geometry() const { return _geometry; }

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;

protected:
    void WhenStarted() override;

private:
    void EachLateFrame() override;
    void Build();
    void RegenerateIfChanged();
    const Sprite* SpriteOf(const ShapeGeometry::Segment& segment) const;

    ShapeGeometry _geometry;
    engine::Spline _builtSpline;
    int _builtDetail = -1;
    float _builtEdgeWidth = 0.0f;
    bool _regenerating = false;
};

}
