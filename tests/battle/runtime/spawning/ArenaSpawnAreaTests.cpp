/*
 * Checks the grid of wall distances that a spawn area builds from its floor, its edge and the
 * scenery, and the queries that read it. Floor spawns a landscape and returns its area with the
 * grid ready, so scenery has to go in with that same call. DistanceAt turns a point into a cell
 * and reads the distance stored there.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/spawning/ArenaSpawnArea.h"
#include "engine/math/Math.h"

namespace game {

namespace {

class ArenaSpawnAreaTest : public BattleTest {
protected:
    /// A walled floor from (0, 0) to (10, 6), with more nodes beside it.
    static ArenaSpawnArea& Floor(const std::string& nodes = "") {
        return *SpawnWith<Landscape>(R"({"Landscape": {}, "Children": [{"Name": "SpawnArea", "ArenaSpawnArea": {},
            "PolygonCollider": {"IsTrigger": true, "Points": [[0, 0], [10, 0], [10, 6], [0, 6]]},
            "EdgeCollider": {"Points": [[0, 0], [10, 0], [10, 6], [0, 6], [0, 0]]}})" +
                                     nodes + "]}")
                    ->SpawnArea;
    }

    static float DistanceAt(const ArenaSpawnArea& area, Vector2 point) {
        const Vector2Int tile = area.WorldToTile(point);
        return area.GetDistanceToWall(tile.X, tile.Y);
    }
};

TEST_F(ArenaSpawnAreaTest, TheGridCoversTheFloorWithAMargin) {
    const ArenaSpawnArea& area = Floor();
    EXPECT_EQ(area.Rect, (Rect{-1, -1, 12, 8}));
    // A margin of 1 turns 10 by 6 into 12 by 8, which takes 13 by 9 cells one unit apart, both
    // ends included. The field has one more column and row: 14 * 10 = 140.
    EXPECT_EQ(area.Size, (Vector2Int{13, 9}));
    EXPECT_EQ(area.DistanceField.size(), 140u);
    // Relative to the corner at -1 the point is (1.5, 1.49), which rounds to (2, 1).
    EXPECT_EQ(area.WorldToTile({0.5f, 0.49f}), (Vector2Int{2, 1}));
    EXPECT_EQ(area.WorldToTile({Math::Infinity, 0}).X, std::numeric_limits<int>::min());
    EXPECT_EQ(DistanceAt(area, {-1, 3}), 0.0f);
    EXPECT_NEAR(DistanceAt(area, {5, 3}), 3.0f, 0.01f);
}

TEST_F(ArenaSpawnAreaTest, OnlySolidEnabledSceneryIsAnObstacle) {
    // The rock's centre is 1 away from the measured point. The default radius leaves 0.5, a radius
    // of 1.5 covers the point, and 3 is the distance to the floor's own walls when the rock is
    // ignored.
    const std::pair<const char*, float> cases[] = {
        {R"("CircleCollider": {})", 0.5f},
        {R"("CircleCollider": {"Radius": 1.5})", 0.0f},
        {R"("CircleCollider": {"IsTrigger": true})", 3.0f},
        {R"("CircleCollider": {"Enabled": false})", 3.0f},
        {R"("CircleCollider": {}, "Tag": "NotObstacle")", 3.0f},
        {R"("CircleCollider": {}, "Layer": "Enemy")", 3.0f},
        {R"("CircleCollider": {}, "Active": false)", 3.0f},
    };
    for (const auto& [node, distance] : cases) {
        const ArenaSpawnArea& area = Floor(std::string(R"(, {"Name": "Rock", "Position": [6, 3], )") + node + "}");
        EXPECT_NEAR(DistanceAt(area, {5, 3}), distance, 0.01f) << node;
    }
}

TEST_F(ArenaSpawnAreaTest, WallsThatShapesMakeAreMeasuredToo) {
    const ArenaSpawnArea& area = Floor(R"(, {"Name": "Pond", "PolygonCollider": {},
        "SpriteShape": {"FillSprite": "Ground/Marsh", "Spline": {"Points": [[6, 1], [9, 1], [9, 5], [6, 5]]}},
        "ShapeTools::SplineController": {"SplineModifiers": [{"$type": "ShapeTools::UpdateCollider", "Collider": "."}]}})");
    // The collider takes its outline from the spline, whose left side at X 6 is 1 away; (7, 3)
    // lies inside it.
    EXPECT_NEAR(DistanceAt(area, {5, 3}), 1.0f, 0.01f);
    EXPECT_EQ(DistanceAt(area, {7, 3}), 0.0f);
}

TEST_F(ArenaSpawnAreaTest, SamplesBlendOnlyNearWalls) {
    const ArenaSpawnArea& area = Floor();
    // Away from the walls the nearest cell answers, so a height of 2.3 reads as 2. Closer in, 1.3
    // comes out blended.
    EXPECT_LT(Vector3::Distance(area.Sample({5.2f, 2.3f}, 0.5f), {0, 2, 2}), 0.02f);
    EXPECT_LT(Vector3::Distance(area.Sample({5.2f, 1.3f}, 0.5f), {0, 1.3f, 1.3f}), 0.02f);
    EXPECT_EQ(area.Sample({50, 3}, 0.5f), Vector3::Zero);

    EXPECT_TRUE(area.IsPointInsideArea({5, 1.6f}, 0.5f, false));
    // A height of 1.4 has room for 0.2, yet it is refused here and accepted with the last flag
    // set: without the flag the check is stricter.
    EXPECT_FALSE(area.IsPointInsideArea({5, 1.4f}, 0.2f, false));
    EXPECT_TRUE(area.IsPointInsideArea({5, 1.4f}, 0.2f, true));
    EXPECT_FALSE(area.IsPointInsideArea({11, 3}, -1.0f, true));
}

TEST_F(ArenaSpawnAreaTest, FindsFreeCellsInASquareOutsideTheInnerRadius) {
    std::vector<Vector2> points;
    EXPECT_TRUE(Floor().FindPoints(points, {5, 3}, {2, 2}, 0.5f));
    // The square reaches 2 to each side, so (3, 2) counts although it is 2.24 away. Cells nearer
    // than 2 are dropped, and rows 1 and 5 are too close to the walls.
    EXPECT_EQ(points, (std::vector<Vector2>{{3, 2}, {3, 3}, {3, 4}, {7, 2}, {7, 3}, {7, 4}}));

    points.clear();
    EXPECT_FALSE(Floor().FindPoints(points, {5, 3}, {0, Math::Infinity}, 0.5f));
    EXPECT_FALSE(Floor().FindPoints(points, {Math::Infinity, 3}, {0, 5}, 0.5f));
}

TEST_F(ArenaSpawnAreaTest, WithoutItsCollidersItHasNoCells) {
    const ArenaSpawnArea& area =
        *SpawnWith<Landscape>(R"({"Landscape": {}, "Children": [{"Name": "SpawnArea", "ArenaSpawnArea": {}}]})")
             ->SpawnArea;
    EXPECT_TRUE(TakeError("ArenaSpawnArea needs"));
    std::vector<Vector2> points;
    // With no grid to read, the queries refuse or return zero instead of failing.
    EXPECT_FALSE(area.FindPoints(points, {}, {0, 5}, -1.0f));
    EXPECT_FALSE(area.IsPointInsideArea({}, -1.0f, true));
    EXPECT_EQ(area.Sample({}, 0.0f), Vector3::Zero);
}

}

}
