/*
 * Builds the triangles of a spline's fill and edge, keeps them, and draws them segment by segment.
 * The first start and each late frame compare the spline, detail and edge width with those of the
 * last build, and build again on a difference. A build clears the geometry, fills it by the
 * creator or the ShapeMesher, then lets the modifiers change it in their order.
 */
#include "engine/render/SpriteShape.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Painter.h"
#include "engine/render/ShapeMesher.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

/// Throws when the run does not lie within the list.
template <class T>
std::span<const T> RunOf(const std::vector<T>& list, size_t first, int count) {
    // The sign is tested first, since a negative count would wrap around in the unsigned sum.
    if (count < 0 || first + count > list.size()) {
        Throw("A segment of the shape reaches beyond its geometry");
    }
    return std::span(list).subspan(first, count);
}

}

DESCRIBE(ShapeGeometryCreator, Asset) {}

DESCRIBE(ShapeGeometryModifier, Asset) {}

DESCRIBE(SpriteShape, Renderer) {
    FIELD(Spline);
    FIELD(SplineDetail);
    FIELD(FillSprite).Optional();
    FIELD(EdgeSprites);
    FIELD(EdgeWidth);
    FIELD(Color);
    FIELD(Creator).Optional();
    FIELD(Modifiers).Optional();
}

void SpriteShape::Regenerate() {
    // A modifier gets the shape itself and may call this again, which would clear the geometry it
    // is working on.
    if (_regenerating) {
        Log::Error("The modifiers of the shape " + GetSceneObject().Path() + " lead back to it");
        return;
    }
    // Noted before the build, so a change that a modifier makes to these fields is seen as new in
    // the next check.
    _builtSpline = Spline;
    _builtDetail = SplineDetail;
    _builtEdgeWidth = EdgeWidth;
    _regenerating = true;
    Guard([this] { Build(); });
    _regenerating = false;
}

Bounds SpriteShape::WorldBounds() const {
    return ToWorld(_geometry.Bounds);
}

void SpriteShape::Draw(Painter& painter) {
    if (!painter.Sees(WorldBounds())) {
        return;
    }
    Begin(painter);
    size_t firstVertex = 0;
    size_t firstIndex = 0;
    // Segments hold only counts, so their starts are summed up: after one of 4 vertices the next
    // begins at vertex 4.
    for (const ShapeGeometry::Segment& segment : _geometry.Segments) {
        painter.DrawMesh(RunOf(_geometry.Vertices, firstVertex, segment.VertexCount),
                         RunOf(_geometry.Indices, firstIndex, segment.IndexCount), SpriteOf(segment), Color);
        firstVertex += segment.VertexCount;
        firstIndex += segment.IndexCount;
    }
}

void SpriteShape::WhenStarted() {
    RegenerateIfChanged();
}

void SpriteShape::EachLateFrame() {
    RegenerateIfChanged();
}

void SpriteShape::Build() {
    _geometry = {};
    if (Creator) {
        _geometry.Vertices.reserve(Creator->GetVertexArrayCount(*this));
        Creator->MakeCreatorJob(*this, _geometry);
    } else {
        ShapeMesher(*this, _geometry).Build();
    }
    // Goes through a copy, because a modifier may change the shape's own list meanwhile.
    for (const Ref<ShapeGeometryModifier>& modifier : std::vector(Modifiers)) {
        if (modifier) {
            modifier->MakeModifierJob(*this, _geometry);
        }
    }
}

void SpriteShape::RegenerateIfChanged() {
    // A change of the creator or the modifiers alone is not noticed here and needs a call of
    // Regenerate.
    if (SplineDetail != _builtDetail || EdgeWidth != _builtEdgeWidth || Spline != _builtSpline) {
        Regenerate();
    }
}

const Sprite* SpriteShape::SpriteOf(const ShapeGeometry::Segment& segment) const {
    if (segment.SpriteIndex == ShapeGeometry::Fill) {
        return FillSprite.Get();
    }
    // The cast makes a negative index huge, so it too ends as no sprite.
    return static_cast<size_t>(segment.SpriteIndex) < EdgeSprites.size() ? EdgeSprites[segment.SpriteIndex].Get()
                                                                         : nullptr;
}

}
