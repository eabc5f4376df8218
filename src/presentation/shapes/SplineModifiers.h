#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "presentation/shapes/ISplineModifier.h"

#include <string>
#include <vector>

namespace engine {

class EdgeCollider;
class PolygonCollider;

}

namespace game::ShapeTools {

/// One decal of a DecalsPlacer.
struct DecalConfig {
    Ref<engine::Sprite> Sprite;
    float Position = 0.0f;  ///< The distance along the line.
    float Height = 0.0f;    ///< Not applied.
    float Scale = 0.0f;     ///< Not applied.
};

/// Puts sprites at distances along the line.
class DecalsPlacer final : public ISplineModifier {
public:
    std::vector<DecalConfig> Decals;
    Ref<Material> DecalMaterial;

    void Process(SpriteShape& shape, const GeometryUtils::PolyLine& line) override;
};

/// Puts a copy of a template at each of Detail samples of every curve, ignoring the shape's rotation and scale.
class TemplateStamp final : public ISplineModifier {
public:
    Handle<SceneObject> Template;
    int Detail = 5;
    Handle<SceneObject> Root;  ///< Not used.

    void Process(SpriteShape& shape, const GeometryUtils::PolyLine& line) override;
};

/// Raises a wall along the line, as a mesh on a child object.
class Extrude final : public ISplineModifier {
public:
    Ref<engine::Texture> Texture;
    Ref<engine::Material> Material;
    Handle<SceneObject> MeshObject;  ///< Made on first use.
    std::string SortingLayerName;
    int SortingOrder = 0;
    float Height = 5.0f;
    float Inset = 0.0f;
    bool FlipNormals = false;
    bool Reverse = false;

    /// The names that SortingLayerName may have.
    static std::vector<std::string> SortingLayers();

    void Process(SpriteShape& shape, const GeometryUtils::PolyLine& line) override;

private:
    void CreateMeshObject(SpriteShape& shape);
};

/// Gives colliders the line as their outline, raised by Inset wherever the line's normal points down.
class UpdateCollider final : public ISplineModifier {
public:
    float Inset = 0.0f;
    Handle<PolygonCollider> Collider;
    Handle<EdgeCollider> Edge;

    void Process(SpriteShape& shape, const GeometryUtils::PolyLine& line) override;
};

/// Copies the spline and its detail into another shape, which regenerates in turn.
class SplineShapeSync final : public ISplineModifier {
public:
    Handle<SpriteShape> Other;

    void Process(SpriteShape& shape, const GeometryUtils::PolyLine& line) override;
};

}
