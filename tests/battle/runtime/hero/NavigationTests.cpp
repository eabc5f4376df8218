#include "battle/runtime/hero/NavAgent.h"
#include "battle/runtime/hero/NavigationMap.h"
#include "battle/runtime/spawning/ArenaSpawnArea.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

#include <cmath>
#include <set>

namespace game {

namespace {

using Path = std::vector<Vector2>;

// Makes one tile, (1, 0), so dear to enter that a longer way round is cheaper.
struct AvoidTile final : INavCostProvider {
    int ExtraEnterCost(int x, int y) override { return x == 1 && y == 0 ? 100 : 0; }
};

// Holds the state an agent reads and writes. The two flags let a case hold the walker in place or
// ask for a reset in the middle of a walk.
struct Walker final : INavMeshAgentTransform {
    Vector2 Place;
    Vector2 Facing;
    bool IsFree = true;
    bool WantsReset = false;

    bool Valid() const override { return true; }
    bool CanMove() const override { return IsFree; }
    bool FreezeRotation() const override { return false; }
    Vector2 Position() const override { return Place; }
    void SetPosition(Vector2 position) override { Place = position; }
    Vector2 LookAtPosition() const override { return Facing; }
    void SetLookAtPosition(Vector2 position) override { Facing = position; }
    bool ShouldReset() const override { return WantsReset; }
};

class NavigationTest : public EngineTest {
protected:
    /// The first row is y = 0, and a tile's centre is at its indices. '#' is a wall.
    static Ref<NavigationMap> MapOf(const std::vector<std::string>& rows) {
        const auto area = SceneObject::Create("Area")->AddComponent<ArenaSpawnArea>();
        area->Size = {static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
        area->Rect = Rect::FromMinMax({}, area->Size.ToFloat());
        // The field has a row more than the map has tiles and is indexed by its stride, not by the
        // width. Cells not filled below keep 0, the same value as a wall.
        area->DistanceField.assign(area->Stride() * (area->Size.Y + 1), 0.0f);
        area->DirectionToCollider.resize(area->DistanceField.size());
        for (int y = 0; y < area->Size.Y; ++y) {
            for (int x = 0; x < area->Size.X; ++x) {
                area->DistanceField[y * area->Stride() + x] = rows[y][x] == '#' ? 0.0f : 1.0f;
            }
        }
        return New<NavigationMap>(*area);
    }
};

TEST_F(NavigationTest, APathGoesRoundWallsAndThroughDiagonalGaps) {
    const auto map = MapOf({".#.", ".#.", "#.#"});
    Path path;
    ASSERT_TRUE(map->CalculatePath({0, 0}, {2, 0}, path, false));
    // The step from (0, 1) to (1, 2) slips between the walls at (1, 1) and (0, 2), which touch
    // only at their corners.
    EXPECT_EQ(path, (Path{{0, 0}, {0, 1}, {1, 2}, {2, 1}, {2, 0}}));

    path.clear();
    ASSERT_TRUE(map->CalculatePath({2, 0}, {1.2f, 2.2f}, path, true));
    // With the flag set, the path leaves out the start tile and ends with the exact target after
    // the centre of its tile.
    EXPECT_EQ(path, (Path{{2, 1}, {1, 2}, {1.2f, 2.2f}}));

    path.clear();
    ASSERT_TRUE(map->CalculatePath({0, 0}, {0.2f, 0.1f}, path, true));
    // Start and target share a tile, so the exact target is the whole path.
    EXPECT_EQ(path, (Path{{0.2f, 0.1f}}));
}

TEST_F(NavigationTest, APathAvoidsDearTiles) {
    AvoidTile costs;
    Path path;
    ASSERT_TRUE(MapOf({"...", "..."})->CalculatePath({0, 0}, {2, 0}, path, false, &costs));
    // The straight way costs 2 plus the extra 100; two diagonal steps cost about 2.83.
    EXPECT_EQ(path, (Path{{0, 0}, {1, 1}, {2, 0}}));
}

TEST_F(NavigationTest, NothingLeadsOutOfAZone) {
    const auto map = MapOf({"..#.", "..#."});
    EXPECT_EQ(map->GetNode(1, 1).Zone, 1);
    EXPECT_EQ(map->GetNode(3, 0).Zone, 2);
    Path path = {{9, 9}};
    EXPECT_FALSE(map->CalculatePath({0, 0}, {3, 0}, path, true));
    // Both ends are walls, and being neighbours doesn't help them.
    EXPECT_FALSE(map->CalculatePath({2, 0}, {2, 1}, path, true));
    EXPECT_FALSE(map->CalculatePath({0, 0}, {50, 0}, path, true));
    // A failed search leaves the caller's path as it was.
    EXPECT_EQ(path.size(), 1u);
    EXPECT_FALSE(map->IsPointReachable({2, 0}));
    // The zone has two tiles and the start isn't picked, so the random choice has a single
    // outcome. From a wall, as in the next check, the given point comes back.
    EXPECT_EQ(map->GetRandomPointInSameZone({3, 0}, nullptr, -1, -1), (Vector2{3, 1}));
    EXPECT_EQ(map->GetRandomPointInSameZone({2, 0}, nullptr, -1, -1), (Vector2{2, 0}));
}

TEST_F(NavigationTest, DistancesAreWalkedAndLimitedAndAllocateOnce) {
    const auto map = MapOf({".#..", ".#..", "...."});
    Array2D<float> distances(1, 1);
    map->CalculateDistanceMap({0, 0}, 100, distances);
    // The way leads down and round the wall: one straight step, two diagonal ones, one straight
    // step. A wall or a place off the map gives -1.
    EXPECT_FLOAT_EQ(map->GetDistanceToPoint({2, 0}, distances), 2 + 2 * std::sqrt(2.0f));
    EXPECT_EQ(map->GetDistanceToPoint({1, 0}, distances), -1);
    EXPECT_EQ(map->GetDistanceToPoint({40, 0}, distances), -1);

    std::set<Vector2Int> picked;
    for (int i = 0; i < 50; ++i) {
        picked.insert(Vector2Int::Round(map->GetRandomPointInSameZone({0, 0}, &distances, 2, 2.5f)));
    }
    // Tile (0, 2) is 2 away and (1, 2) about 2.41. The next nearest, (2, 2), is about 3.41 and
    // falls outside the range.
    EXPECT_EQ(picked, (std::set<Vector2Int>{{0, 2}, {1, 2}}));

    const AllocationCounter allocations;
    map->CalculateDistanceMap({0, 0}, 1, distances);
    // The array and the search buffers have their size from the first run, so a repeat on the same
    // map must allocate nothing.
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(distances(0, 1), 1);
    // The earlier distance of 2 is beyond the new limit of 1 and must be overwritten, not left
    // over.
    EXPECT_EQ(distances(0, 2), -1);
}

TEST_F(NavigationTest, TheHeapGivesTheNearestFirst) {
    DistanceHeap heap(1);
    for (int i = 0; i < 41; ++i) {
        // 17 and 41 share no factor, so this pushes each number from 0 to 40 once, out of order:
        // 0, 17, 34, 10 and so on.
        heap.Push(static_cast<float>(i * 17 % 41), {});
    }
    for (int i = 0; i < 41; ++i) {
        ASSERT_EQ(heap.Pop().Distance, i);
    }
}

TEST_F(NavigationTest, AnAgentPassesSeveralPointsInAStepAndWaitsWhileHeld) {
    const auto walker = New<Walker>();
    const auto agent = New<NavAgent>(walker);
    ASSERT_TRUE(agent->SetPath({{1, 0}, {1, 1}, {5, 1}}));
    // An empty path is refused and the current one stays in force.
    EXPECT_FALSE(agent->SetPath({}));
    agent->UpdatePosition(3);
    // A move of 3 spends 1 to reach each of the first two points and the last 1 towards the third.
    EXPECT_EQ(walker->Place, (Vector2{2, 1}));
    EXPECT_EQ(walker->Facing, (Vector2{5, 1}));

    walker->IsFree = false;
    agent->UpdatePosition(10);
    // A held walker makes no progress, however large the step; index 2 is still the third point.
    EXPECT_EQ(agent->GetPathIndex(), 2);
    walker->IsFree = true;
    agent->UpdatePosition(10);
    // The path is 1 + 1 + 4 long. The surplus of the last step isn't counted as distance.
    EXPECT_EQ(agent->GetMoveDistance(), 6);
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavigationTest, AWalkEndsWhenItIsStoppedOrReset) {
    const auto walker = New<Walker>();
    const auto agent = New<NavAgent>(walker);
    Routine stopped = agent->MoveByPath({{10, 0}}, 1);
    stopped.Step();
    stopped.Step();
    int stops = 0;
    agent->StopMove([&] { ++stops; });
    // The callback isn't run by StopMove itself but by the routine's next step, which also ends
    // the walk.
    EXPECT_EQ(stops, 0);
    EXPECT_FALSE(stopped.Step());
    EXPECT_EQ(stops, 1);

    Routine reset = agent->MoveByPath({{10, 0}}, 1);
    reset.Step();
    reset.Step();
    walker->WantsReset = true;
    EXPECT_FALSE(reset.Step());
    // The reset ends the walk far short of its target at (10, 0).
    EXPECT_EQ(walker->Place, (Vector2{1, 0}));
}

}

}
