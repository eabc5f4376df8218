/*
 * Turns a sampled spline into scene content: sprites, copies of a template, a wall mesh, collider
 * outlines or the spline of a second shape. Most of the work starts from the polyline passed to
 * Process, but TemplateStamp samples the spline anew and SplineShapeSync copies the spline itself.
 * What gets created hangs on an object that AddOrCreateNew returns for the shape and a name.
 */
#include "presentation/shapes/SplineModifiers.h"

#include "core/components/SplineExtensions.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/shapes/AddOrCreateNew.h"
#include "presentation/shapes/Modifiers.h"

namespace game::ShapeTools {

using namespace GeometryUtils;

void DecalsPlacer::Process(SpriteShape& shape, const PolyLine& line) {
    const Handle<SceneObject> parent = SceneObjectExtensions::AddOrCreateNew(shape, "DecalsInstancer");
    for (const DecalConfig& config : Decals) {
        const Handle<SceneObject> decal = SceneObject::Create("Decal", parent->GetTransform());
        // The polyline is in the spline's local space, so the point is set as a local position. A
        // distance before the start or past the end lands on that end's point.
        decal->GetTransform().SetLocalPosition(Vector3(line.SamplePointByLength(config.Position).Position));
        const Handle<SpriteRenderer> renderer = decal->AddComponent<SpriteRenderer>();
        renderer->Sprite = config.Sprite;
        renderer->SharedMaterial = DecalMaterial;
    }
}

void TemplateStamp::Process(SpriteShape& shape, const PolyLine& line) {
    if (!Template) {
        return;
    }
    // Closed rather than ClosedUnrolled, as the repeated first knot would put a second copy on the
    // same spot.
    const PolyType mode = shape.Spline.IsOpenEnded ? PolyType::Open : PolyType::Closed;
    const PolyLine samples = PolyLine::FromSpline(Bezier2D::GetKnots(shape.Spline), mode, Detail);
    Transform& parent = SceneObjectExtensions::AddOrCreateNew(shape, "Instancer")->GetTransform();
    for (const PolyLinePoint& point : samples.Points) {
        Instantiate(Template, parent.Position() + Vector3(point.Position), Quaternion::Identity, parent);
    }
}

std::vector<std::string> Extrude::SortingLayers() {
    return SortingLayer::Names();
}

void Extrude::Process(SpriteShape& shape, const PolyLine& line) {
    // Later runs replace the mesh alone, so material, texture and sorting are read only when the
    // object is made. A MeshObject assigned beforehand must already have a MeshRenderer.
    if (!MeshObject) {
        CreateMeshObject(shape);
    }
    MeshObject->GetComponent<MeshRenderer>()->Mesh =
        Modifiers::ExtrudePolyline(line, Height, Inset, FlipNormals, Reverse);
}

void Extrude::CreateMeshObject(SpriteShape& shape) {
    // The slot number in the name keeps several Extrudes on one shape apart.
    MeshObject = SceneObjectExtensions::AddOrCreateNew(shape, "Extrude" + std::to_string(Identity().Slot));
    const Handle<MeshRenderer> renderer = MeshObject->AddComponent<MeshRenderer>();
    if (Material) {
        // The texture is set on a copy, so that other users of Material keep theirs.
        renderer->SharedMaterial = Material->Copy();
        renderer->SharedMaterial->SetMainTexture(Texture);
    }
    const Handle<SortingGroup> group = MeshObject->AddComponent<SortingGroup>();
    group->SortingOrder = SortingOrder;
    group->SortingLayer = SortingLayerName;
}

void UpdateCollider::Process(SpriteShape& shape, const PolyLine& line) {
    // Collider decides for both: without it, Edge is not updated either.
    if (!Collider) {
        return;
    }
    std::vector<Vector2> points;
    for (const PolyLinePoint& point : line.Points) {
        // With an Inset of 0.5, a point at (2, 1) whose Tangent is (0, -1) moves to (2, 1.5). With
        // a Tangent of (0, 1) it stays where it is.
        points.push_back(point.Position + Vector2{0.0f, point.Tangent.Y < 0.0f ? Inset : 0.0f});
    }
    Collider->SetPoints(points);
    if (Edge) {
        Edge->SetPoints(points);
    }
}

void SplineShapeSync::Process(SpriteShape& shape, const PolyLine& line) {
    if (Other) {
        // Spline and detail are both in place before Regenerate, so the other shape is rebuilt
        // from a matching pair.
        SplineExtensions::CopyFrom(Other->Spline, shape.Spline);
        Other->SplineDetail = shape.SplineDetail;
        Other->Regenerate();
    }
}

}

namespace game {

DESCRIBE(ShapeTools::DecalConfig) {
    FIELD(Sprite);
    FIELD(Position);
    FIELD(Height);
    FIELD(Scale);
}

DESCRIBE(ShapeTools::DecalsPlacer, ShapeTools::ISplineModifier) {
    FIELD(Decals);
    FIELD(DecalMaterial).Optional();
}

DESCRIBE(ShapeTools::TemplateStamp, ShapeTools::ISplineModifier) {
    FIELD(Template).Optional();
    FIELD(Detail);
    FIELD(Root).Optional();
}

DESCRIBE(ShapeTools::Extrude, ShapeTools::ISplineModifier) {
    FIELD(Texture).Optional();
    FIELD(Material).Optional();
    FIELD(MeshObject).Optional();
    FIELD(SortingLayerName);
    FIELD(SortingOrder);
    FIELD(Height);
    FIELD(Inset);
    FIELD(FlipNormals);
    FIELD(Reverse);
}

DESCRIBE(ShapeTools::UpdateCollider, ShapeTools::ISplineModifier) {
    FIELD(Inset);
    FIELD(Collider).Optional();
    FIELD(Edge).Optional();
}

DESCRIBE(ShapeTools::SplineShapeSync, ShapeTools::ISplineModifier) {
    FIELD(Other).Optional();
}

}
