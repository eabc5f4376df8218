/*
 * Runs the shape components inside a live scene: spline shapes with their modifiers, the
 * environment's light and shader values, and the line shot. Objects are spawned from JSON, frames
 * or seconds are run so that the components do their work, and the results are read from child
 * objects, colliders, renderers and shader globals. Where a setup is expected to be reported, the
 * test takes the logged error by a part of its text.
 */
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/shapes/Environment.h"
#include "presentation/shapes/LineShot.h"
#include "presentation/shapes/SplineController.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using ShapeComponentsTest = EngineTest;

TEST_F(ShapeComponentsTest, ModifiersRebuildWhenTheSplineChanges) {
    const Handle<SceneObject> root = Spawn(R"({"Position": [10, 0], "PolygonCollider": {}, "EdgeCollider": {},
        "SpriteShape": {"SplineDetail": 3, "Creator": {"$type": "ShapeTools::EmptySplineGeometry"},
                        "Spline": {"IsOpenEnded": true, "Points": [[4, 0], [0, 0]]}},
        "ShapeTools::SplineController": {"SplineModifiers": [
            {"$type": "ShapeTools::DecalsPlacer", "Decals": [{"Sprite": "Gallery/Drawing/Dot", "Position": 99}]},
            {"$type": "ShapeTools::TemplateStamp", "Template": "Gallery/Drawing/Cactus", "Detail": 2},
            {"$type": "ShapeTools::Extrude", "Height": 2},
            {"$type": "ShapeTools::UpdateCollider", "Inset": 0.5, "Collider": ".", "Edge": "."}]}})");
    const Handle<SpriteShape> shape = root->GetComponent<SpriteShape>();
    // This first run builds everything from the old spline, so the checks below prove a rebuild
    // and not just a first build.
    RunFrames();

    shape->Spline.Points[1].Position = {-4, 0, 0};
    RunFrames();

    const Transform& transform = root->GetTransform();
    // Still three children after two builds, so the second one did not pile new objects onto the
    // old.
    EXPECT_EQ(transform.ChildCount(), 3);
    EXPECT_EQ(transform.Find("DecalsInstancer/Decal")->LocalPosition(), Vector3(-4, 0, 0));
    EXPECT_EQ(transform.Find("Instancer")->ChildCount(), 3);
    // Detail 2 gives three stamps. The last is at local x -4, which is 6 in the world because the
    // root stands at x 10.
    EXPECT_EQ(transform.Find("Instancer")->Child(2).Position(), Vector3(6, 0, 0));
    EXPECT_EQ(root->GetComponentInChildren<MeshRenderer>()->Mesh->Bounds.Size, Vector3(8, 0, 2));
    // The line runs towards negative x, and the inset of 0.5 moves the edge to positive y.
    EXPECT_EQ(root->GetComponent<EdgeCollider>()->Points(), (std::vector<Vector2>{{4, 0.5f}, {0, 0.5f}, {-4, 0.5f}}));
    EXPECT_EQ(shape->WorldBounds().Min(), Vector3(6, 0, 0));
}

TEST_F(ShapeComponentsTest, AControllerKeepsExactlyOneNotifier) {
    const Handle<SceneObject> root = Spawn(R"({"SpriteShape": {}, "ShapeTools::SplineController": {}})");
    std::vector<Ref<ShapeGeometryModifier>>& modifiers = root->GetComponent<SpriteShape>()->Modifiers;
    const Ref<ShapeGeometryModifier> first = modifiers.at(0);
    root->GetComponent<ShapeTools::SplineController>()->AddEventHandler();
    // Spawning has already added the notifier, so asking again must leave the same object in place
    // and add no second one.
    EXPECT_EQ(modifiers, std::vector{first});

    // A list with a duplicate and a null entry has to shrink to a single notifier.
    modifiers = {first, nullptr, first};
    root->GetComponent<ShapeTools::SplineController>()->AddEventHandler();
    EXPECT_EQ(modifiers.size(), 1u);

    RunFrames();
    EXPECT_TRUE(TakeError("Knots count must be greater than 2"));
}

TEST_F(ShapeComponentsTest, ShapesThatSyncEachOtherStopWithAnError) {
    // A copies from B and B copies from A. B starts without a spline of its own, so whatever it
    // holds later came from A.
    const Handle<SceneObject> root = Spawn(R"({"Children": [
        {"Name": "A", "SpriteShape": {"SplineDetail": 4, "Spline": {"Points": [[0, 0], [1, 0], [1, 1]]}},
         "ShapeTools::SplineController": {"SplineModifiers": [{"$type": "ShapeTools::SplineShapeSync", "Other": "B"}]}},
        {"Name": "B", "SpriteShape": {},
         "ShapeTools::SplineController": {"SplineModifiers": [{"$type": "ShapeTools::SplineShapeSync", "Other": "A"}]}}]})");
    RunFrames();
    EXPECT_TRUE(TakeError("lead back to it"));

    // The shapes must settle on A's values after the error, rather than keep passing changes
    // round.
    RunFrames(3);
    const std::vector<Handle<SpriteShape>> shapes = root->GetComponentsInChildren<SpriteShape>();
    EXPECT_EQ(shapes[1]->Spline, shapes[0]->Spline);
    EXPECT_EQ(shapes[1]->SplineDetail, 4);
}

TEST_F(ShapeComponentsTest, AnEnvironmentMakesItsLightAndPublishesTheHero) {
    const Handle<SceneObject> root = Spawn(R"({"Position": [1, 2],
        "RendererExtensions::Environment": {"Hero": ".", "Settings": "Gallery/Drawing/Night"}})");

    EXPECT_EQ(root->GetTransform().Find("EnvironmentLight")->GetComponent<GlobalLight>()->Intensity, 0.7f);
    EXPECT_EQ(ShaderGlobals::GetVector("_HeroPosition"), (Vector4{1, 2, 0, 0}));

    // Both values are published as one minus the setting, alpha included: red 0.25 becomes 0.75,
    // and alpha 1 becomes 0.
    RendererExtensions::EnvironmentSettings{{0.25f, 0.5f, 0.75f, 1.0f}, 0.25f}.Apply();
    EXPECT_EQ(ShaderGlobals::GetColor("_GlobalLightColor"), (Color{0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(ShaderGlobals::GetFloat("_GlobalLightIntensity"), 0.75f);
}

TEST_F(ShapeComponentsTest, ALineShotExtendsShrinksAndGoes) {
    const Handle<LineShot> shot =
        Spawn(R"({"LineRenderer": {}, "LineShot": {"lineRenderer": "."}})")->GetComponent<LineShot>();
    // A reference, so later reads see the current ends. It must not be read once the shot is
    // destroyed.
    const std::vector<Vector3>& ends = shot->lineRenderer->Positions;
    shot->Initialize(Vector3::Zero, {20, 0, 0});

    RunSeconds(1.0f);
    EXPECT_TRUE(shot->lineRenderer->IsEnabled());
    EXPECT_NEAR(ends[0].X, 5.0f, 0.3f);
    EXPECT_NEAR(ends[1].X, 10.0f, 0.3f);
    // At 2.5 seconds the front end rests exactly on the target while the back end is still
    // catching up, 2.5 short of it.
    RunSeconds(1.5f);
    EXPECT_NEAR(ends[0].X, 17.5f, 0.3f);
    EXPECT_EQ(ends[1].X, 20.0f);
    RunSeconds(0.6f);
    EXPECT_FALSE(shot);
}

TEST_F(ShapeComponentsTest, ALineShotNeedsALineButNoLength) {
    const Handle<LineShot> point =
        Spawn(R"({"LineRenderer": {}, "LineShot": {"lineRenderer": "."}})")->GetComponent<LineShot>();
    const Handle<LineShot> bare = Spawn(R"({"LineShot": {}})")->GetComponent<LineShot>();
    point->Initialize(Vector3::One, Vector3::One);
    bare->Initialize(Vector3::Zero, Vector3::One);

    RunSeconds(0.5f);
    // With equal start and end there is no distance to divide by, yet both points must stay valid
    // numbers and the shot must still end in time.
    EXPECT_EQ(point->lineRenderer->Positions, std::vector(2, Vector3::One));
    RunSeconds(0.6f);
    EXPECT_FALSE(point);
    // Without a line renderer the shot reports an error and stays in the scene.
    EXPECT_TRUE(bare);
    EXPECT_TRUE(TakeError("[LineShot]"));
}

}
}
