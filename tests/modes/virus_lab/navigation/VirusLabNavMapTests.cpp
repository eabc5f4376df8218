/*
 * Checks walking on a grid drawn as text: Build() turns rows into a spawn area with wall
 * distances, and the map floods it into numbered zones and finds paths between them. Doors are
 * gates over cells that the test opens by hand. Reachability is cached twice, in the map and again
 * in the rooms, so after a door changes, the map has to be invalidated first and the rooms after
 * it. Coordinates count from the bottom left, with node positions on whole numbers.
 */
#include "battle/runtime/spawning/ArenaSpawnArea.h"
#include "engine/scene/SceneObject.h"
#include "modes/virus_lab/navigation/IVirusLabNavGate.h"
#include "modes/virus_lab/navigation/VirusLabNavMap.h"
#include "modes/virus_lab/navigation/VirusLabRooms.h"
#include "support/EngineTest.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace game {
namespace {

/// A door over a box of cells that the test opens and closes.
class Gate final : public IVirusLabNavGate {
public:
    Gate(Vector2 min, Vector2 max) : _box(engine::Bounds::FromMinMax({min.X, min.Y, 0.0f}, {max.X, max.Y, 0.0f})) {}
    // Changing this tells nobody: the map keeps its old answer until InvalidateZones() is called.
    bool Open = false;
    bool IsNavOpen() const override { return Open; }
    engine::Bounds GetNavBounds() const override { return _box; }
    bool ContainsNavPoint(Vector2 point) const override { return _box.XY().Contains(point); }

private:
    engine::Bounds _box;
};

/// A spawn area drawn as rows from the top, '#' a wall and anything else floor, with the field measured from the
/// nearest wall cell's edge.
class VirusLabNavMapTest : public EngineTest {
protected:
    Handle<ArenaSpawnArea> Area;
    // Must stay declared before Map, which binds to the object it holds; members are initialised
    // in declaration order.
    Ref<VirusLabNavMap> MapRef = New<VirusLabNavMap>();
    VirusLabNavMap& Map = *MapRef;

    // Can be called again within a test: the same Map is then initialised over the new area, with
    // no gates unless they are passed again. The rows must not be empty and must share one width,
    // since the first row sets it.
    void Build(const std::vector<std::string>& rows, std::vector<Handle<IVirusLabNavGate>> gates = {}) {
        Area = SpawnWith<ArenaSpawnArea>(R"({ "ArenaSpawnArea": {} })");
        const int width = static_cast<int>(rows.front().size());
        const int height = static_cast<int>(rows.size());
        Area->Rect = engine::Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
        Area->Size = {width - 1, height - 1};
        Area->DistanceField.assign(static_cast<size_t>(width * height), 0.0f);
        Area->DirectionToCollider.assign(static_cast<size_t>(width * height), Vector2::Zero);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Wall cells keep the distance 0 assigned above, while floor cells get at least
                // 0.5; the path tests tell them apart by that.
                if (IsWall(rows, x, y)) {
                    continue;
                }
                Vector2 away = Vector2::Zero;
                float nearest = std::numeric_limits<float>::max();
                // The scan goes one cell beyond each side because IsWall() treats the outside as
                // wall. Floor on the border thus gets a distance even where no '#' is near.
                for (int wy = -1; wy <= height; ++wy) {
                    for (int wx = -1; wx <= width; ++wx) {
                        if (!IsWall(rows, wx, wy)) {
                            continue;
                        }
                        const Vector2 offset = Vector2Int{x - wx, y - wy}.ToFloat();
                        // Half a cell is taken off to measure from the cell's centre to the wall's
                        // edge: a wall right beside it gives 1 - 0.5 = 0.5, a diagonal one about
                        // 1.41 - 0.5 = 0.91. The offset runs from the wall to the cell, so the
                        // stored vector points away from the wall.
                        const float distance = offset.Magnitude() - 0.5f;
                        if (distance < nearest) {
                            nearest = distance;
                            away = offset.Normalized() * distance;
                        }
                    }
                }
                Area->DistanceField[static_cast<size_t>(y * width + x)] = nearest;
                Area->DirectionToCollider[static_cast<size_t>(y * width + x)] = away;
            }
        }
        Map.Init(Area, gates, 0.4f);
    }

    static bool IsWall(const std::vector<std::string>& rows, int x, int y) {
        const int height = static_cast<int>(rows.size());
        if (x < 0 || y < 0 || y >= height || x >= static_cast<int>(rows.front().size())) {
            return true;
        }
        // Text runs from the top and y from the bottom, so with three rows y = 0 reads rows[2].
        return rows[static_cast<size_t>(height - 1 - y)][static_cast<size_t>(x)] == '#';
    }
};

// Nine by five cells, with a wall at x = 4 whose one gap is at y = 2.
const std::vector<std::string> TwoRooms = {
    "....#....", "....#....", ".........", "....#....", "....#....",
};

const std::vector<std::string> BehindThickWall = {
    "#######...",
    "#######...",
    "#######...",
};

TEST_F(VirusLabNavMapTest, ADoorSeparatesTwoRoomsUntilItOpens) {
    // The box holds the centre of the gap cell (4, 2) and neither of its neighbours, so the door
    // takes up just that cell. Even when shut the cell gets a zone number of its own.
    const Ref<Gate> door = New<Gate>(Vector2{3.6f, 1.6f}, Vector2{4.4f, 2.4f});
    Build(TwoRooms, {door});
    std::vector<Vector2> path;

    EXPECT_EQ(Map.GetZone({1, 2}), 1);
    EXPECT_EQ(Map.GetZone({7, 2}), 2);
    EXPECT_EQ(Map.GetZone({4, 2}), 3);
    EXPECT_FALSE(Map.IsReachable({1, 2}, {7, 2}));
    EXPECT_FALSE(Map.TryGetPath({1, 2}, {7, 2}, path));
    EXPECT_TRUE(path.empty());

    door->Open = true;
    EXPECT_FALSE(Map.IsReachable({1, 2}, {7, 2})) << "the flood is cached until a door invalidates it";
    Map.InvalidateZones();
    EXPECT_TRUE(Map.IsReachable({1, 2}, {7, 2}));
    ASSERT_TRUE(Map.TryGetPath({1, 0}, {7, 4}, path));
    EXPECT_TRUE(path.back().IsNear({7, 4}));
    EXPECT_GE(path.size(), 2u) << "the wall stands between the ends, so the line must bend";
    for (const Vector2 point : path) {
        EXPECT_TRUE(Map.IsPointWalkable(point));
    }
}

TEST_F(VirusLabNavMapTest, ShortAndOddTargetsEndWhereAnAgentCanStand) {
    Build(TwoRooms);
    std::vector<Vector2> path;

    ASSERT_TRUE(Map.TryGetPath({1.0f, 1.0f}, {1.2f, 1.1f}, path));
    // The path leaves out the start, so a target at the same node gives one point, the exact
    // target and not the node's position.
    ASSERT_EQ(path.size(), 1u) << "both ends are nearest to the same node";
    EXPECT_TRUE(path[0].IsNear({1.2f, 1.1f}));

    ASSERT_TRUE(Map.TryGetPath({1, 1}, {4, 4}, path)) << "a target inside the wall";
    EXPECT_TRUE(path.back().IsNear(Map.GetNearestWalkableNode({4, 4})->Position));

    EXPECT_EQ(Map.GetNearestWalkableNode({-30, 2}), &Map.NodeAt(0, 2)) << "outside the grid the edge cell counts";

    Build(BehindThickWall);
    // Floor begins at x = 7, seven cells from here, beyond the reach of the search. Such a point
    // has zone 0, meaning none.
    EXPECT_EQ(Map.GetNearestWalkableNode({0, 1}), nullptr) << "more than five rings from anything walkable";
    EXPECT_EQ(Map.GetZone({0, 1}), 0);
    EXPECT_FALSE(Map.TryGetPath({8, 1}, {0, 1}, path));
    // The list still held the previous route, so this also shows that a failed search clears it.
    EXPECT_TRUE(path.empty());
}

TEST_F(VirusLabNavMapTest, PathsNeverCutACornerAndStraightenOnlyOverFloor) {
    Build({
        ".....",
        ".###.",
        ".#...",
        ".#.#.",
        "...#.",
    });
    std::vector<Vector2> path;

    // The direct line from (0, 0) to (2, 1) would cross the wall cell (1, 1), and the diagonal
    // from (1, 0) would clip its corner. The route therefore has to go around by (2, 0).
    ASSERT_TRUE(Map.TryGetPath({0, 0}, {2, 1}, path));
    Vector2 from{0, 0};
    for (const Vector2 point : path) {
        const float length = Vector2::Distance(from, point);
        // Each leg is sampled every 0.05 units, since checking the end points alone would miss a
        // wall between them.
        for (float t = 0.0f; t <= length; t += 0.05f) {
            const Vector2Int cell = Area->WorldToTile(from + (point - from).Normalized() * t);
            EXPECT_GT(Area->GetDistanceToWall(cell.X, cell.Y), 0.0f)
                << "through the wall cell " << cell.X << "," << cell.Y;
        }
        from = point;
    }
    EXPECT_FALSE(Map.IsWalkable(1, 1));
    EXPECT_TRUE(path.back().IsNear({2, 1}));
}

TEST_F(VirusLabNavMapTest, RoomsAnswerFromTheBaseAndForgetWhenADoorOpens) {
    const Ref<Gate> door = New<Gate>(Vector2{3.6f, 1.6f}, Vector2{4.4f, 2.4f});
    Build(TwoRooms, {door});
    Vector2 base{1, 2};
    // The base is captured by reference, so the later assignment reaches the rooms at the next
    // Init() without building them anew.
    VirusLabRooms rooms(MapRef, [&] { return base; });
    rooms.Init();

    EXPECT_TRUE(rooms.IsAvailable({2, 3}));
    EXPECT_FALSE(rooms.IsAvailable({7, 3}));
    door->Open = true;
    // Refreshing the map is not enough, as the rooms keep their own answer per zone until
    // Invalidate().
    Map.InvalidateZones();
    EXPECT_FALSE(rooms.IsAvailable({7, 3})) << "answered from the cache of its zone";
    rooms.Invalidate();
    EXPECT_TRUE(rooms.IsAvailable({7, 3}));

    Build(BehindThickWall);
    // The new base lies in no zone, so even plain floor such as (8, 1) becomes unavailable and
    // Init() logs an error.
    base = {0, 1};
    rooms.Init();
    EXPECT_TRUE(TakeError("VirusLab: base is outside navigation area, the whole map will be unavailable"));
    EXPECT_FALSE(rooms.IsAvailable({8, 1}));
}

}
}
