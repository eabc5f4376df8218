/*
 * Checks the components that build their own geometry or tiles, along with the effects of a copied
 * material. Most tests spawn a scene from JSON, move time on with RunFrames or RunSeconds, and
 * then ask the component itself for particle counts, bounds, triangles or tile sprites. No pixels
 * are read, so a failure points at the component's state and not at drawing.
 */
#include "engine/math/Random.h"
#include "engine/render/Grid.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TrailRenderer.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using RenderersTest = EngineTest;

// A walker's copy of its material takes its first blink, tint and death without allocating, and looks the part.
TEST_F(RenderersTest, ACopiedMaterialTakesItsFirstEffectsWithoutAllocating) {
    const Ref<Material> original = New<Material>();
    original->SetColor("_Color", Color(1, 0.5f, 0.5f, 1));
    const Ref<Material> copy = original->Copy();
    // Counting starts after Copy, which may allocate. The five writes that follow may not, though
    // none of these properties had been set before.
    const AllocationCounter allocations;
    copy->SetColor("_BlinkColor", Color(1, 1, 1, 1));
    copy->SetColor("_AddColor", Color(0.2f, 0, 0, 1));
    copy->SetFloat("_DissolveAmount", 0.5f);
    copy->SetFloat("_DissolveOffset", 0.1f);
    copy->SetFloat("_Grayscale", 1);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_TRUE(copy->Look().HasEffects);
    EXPECT_FALSE(original->Look().HasEffects);
    EXPECT_EQ(copy->GetColor("_Color"), original->GetColor("_Color"));
}

TEST_F(RenderersTest, ParticlesAreEmittedAsConfigured) {
    // Lifetime 9 outlasts the 2.5 seconds run, so the count equals what was emitted. The numbers
    // fit a cycle of one second: looping bursts at 0, 1 and 2 give 21, and at half speed just
    // those at 0 and 1 give 14. Without looping, the burst at 1.5 is never reached. A rate of 10.5
    // gives 10 whole particles.
    const std::pair<std::string, int> cases[] = {
        {R"("Burst": 7)", 7},
        {R"("Burst": 7, "MaxParticles": 5)", 5},
        {R"("Burst": 7, "StartDelay": 3)", 0},
        {R"("Burst": 7, "EmissionEnabled": false)", 0},
        {R"("Burst": 7, "Looping": true)", 21},
        {R"("Burst": 7, "Looping": true, "SimulationSpeed": 0.5)", 14},
        {R"("Bursts": [{"Time": 0.5, "Count": 2}, {"Time": 1.5, "Count": 9}])", 2},
        {R"("Rate": 10.5)", 10},
    };
    for (const auto& [fields, expected] : cases) {
        const Handle<SceneObject> effect = Spawn(R"({"ParticleSystem": {"Lifetime": 9, )" + fields + "}}");
        RunSeconds(2.5f);
        EXPECT_EQ(effect->GetComponent<ParticleSystem>()->ParticleCount(), expected) << fields;
    }
}

TEST_F(RenderersTest, StoppedParticlesLiveOnAndTheEffectEndsWithItsLastChild) {
    // Compared again at the end: particles must not draw from the shared random generator, or a
    // visual effect would change the game's random numbers.
    const Random::State before = Random::SaveState();
    const Handle<SceneObject> effect = Spawn(R"({
        "ParticleSystem": {"Burst": 3, "Looping": true, "Lifetime": 0.2, "StopAction": "Destroy"},
        "Children": [{"Name": "Smoke", "ParticleSystem": {"Burst": 2, "Looping": true, "Lifetime": 0.6}}]})");
    const Handle<ParticleSystem> system = effect->GetComponent<ParticleSystem>();
    RunFrames(2);
    system->Replay();
    // Replay clears the living particles at once; the burst comes again in the frames that follow.
    EXPECT_EQ(system->ParticleCount(), 0);
    RunFrames(2);

    system->Stop();
    // Stop ends emission but leaves the three living particles to run out their time.
    EXPECT_EQ(system->ParticleCount(), 3);
    RunSeconds(0.4f);
    // After 0.4 seconds the parent's particles, which live 0.2, are gone, but the child's live
    // 0.6. The object must wait for them, and is destroyed by 0.8.
    EXPECT_TRUE(effect);
    RunSeconds(0.4f);
    EXPECT_FALSE(effect);
    EXPECT_EQ(Random::SaveState(), before);
}

TEST_F(RenderersTest, ATrailIsAsLongAsItsTimeAndFadesAtRest) {
    const Handle<TrailRenderer> trail =
        Spawn(R"({"TrailRenderer": {"Time": 0.21, "StartWidth": 0}})")->GetComponent<TrailRenderer>();
    // Each frame moves 0.2. The trail's 2.1 is 10.5 such steps, so its tail has to be cut in the
    // middle of a step and not at a recorded point. StartWidth is 0 so that the width does not add
    // to the bounds.
    for (int frame = 0; frame < 50; ++frame) {
        trail->GetTransform().SetPosition2D({frame * 0.2f, 0.0f});
        RunFrames();
    }
    EXPECT_NEAR(trail->WorldBounds().Size.X, 2.1f, 0.01f);

    // Longer than the trail's 0.21 seconds, so the points left behind while moving have expired.
    RunSeconds(0.3f);
    EXPECT_LE(trail->PositionCount(), 1);
}

TEST_F(RenderersTest, AConcaveShapeIsFilledExactlyAndFollowsItsSpline) {
    const Handle<SpriteShape> shape = Spawn(R"({"SpriteShape": {"FillSprite": "Gallery/Drawing/Water",
        "Spline": {"Points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [1, 0]]}}})")
                                          ->GetComponent<SpriteShape>();
    // Runs a frame first so that the geometry catches up with the spline, then adds up the
    // triangles. Areas are taken without sign, so triangles that overlap or cover the notch make
    // the sum too large instead of cancelling out.
    const auto filledArea = [&] {
        RunFrames();
        const ShapeGeometry& geometry = shape->Geometry();
        const auto corner = [&](size_t index) { return geometry.Vertices[geometry.Indices[index]].Position.XY(); };
        float area = 0.0f;
        for (size_t at = 0; at < geometry.Indices.size(); at += 3) {
            area += std::abs(Vector2::Cross(corner(at + 1) - corner(at), corner(at + 2) - corner(at))) / 2.0f;
        }
        return area;
    };
    // A 2 by 2 square without its upper right quarter. The point at (1, 0) lies on a straight edge
    // and must not upset the filling.
    EXPECT_FLOAT_EQ(filledArea(), 3.0f);

    // Moves the inner corner out to (2, 2), which closes the notch and makes the full square.
    shape->Spline.Points[3].Position = {2, 2, 0};
    EXPECT_FLOAT_EQ(filledArea(), 4.0f);
}

TEST_F(RenderersTest, RuleTilesFollowTheirNeighbours) {
    const Handle<Tilemap> map = Spawn(R"({"Grid": {}, "Tilemap": {"FirstCell": [3, -1], "Rows": [".#", "##"],
        "Legend": {"#": "Gallery/Drawing/Floor"}}})")
                                    ->GetComponent<Tilemap>();
    EXPECT_EQ(map->Origin(), (Vector2Int{3, -1}));
    EXPECT_EQ(map->Size(), (Vector2Int{2, 2}));
    // Rows are written from the top, so the bottom row is y = -1. The cell above (3, -1) is empty
    // and gives it the top sprite, while (4, -1) is covered by (4, 0).
    EXPECT_EQ(map->GetSprite({3, -1})->AssetName(), "FloorTop");
    EXPECT_EQ(map->GetSprite({4, -1})->AssetName(), "Floor");

    // Removing a tile must also refresh its neighbours: the one below is now uncovered and changes
    // its sprite.
    map->SetTile({4, 0}, nullptr);
    EXPECT_EQ(map->GetSprite({4, -1})->AssetName(), "FloorTop");
    EXPECT_FALSE(map->GetSprite({4, 0}));
}

TEST_F(RenderersTest, CellsAndWorldPointsConvertBothWays) {
    const Handle<Grid> grid = Spawn(R"({"Position": [5, 1], "Grid": {"CellSize": [2, 1]}})")->GetComponent<Grid>();
    for (const CellLayout layout : {CellLayout::Rectangle, CellLayout::Isometric}) {
        grid->CellLayout = layout;
        // The negative cells catch rounding toward zero, which would put points left of or below
        // the origin into the wrong cell.
        for (const Vector2Int cell : {Vector2Int{0, 0}, Vector2Int{-3, 2}, Vector2Int{4, -1}}) {
            EXPECT_EQ(grid->WorldToCell(grid->GetCellCenterWorld(cell)), cell);
        }
    }
    // The loop leaves the grid isometric, where a step along x moves half a cell on both axes: (5
    // + 1, 1 + 0.5).
    EXPECT_EQ(grid->CellToWorld({1, 0}), Vector3(6.0f, 1.5f, 0.0f));
}

}
}
