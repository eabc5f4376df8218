/*
 * Builds small road maps from text rows and checks the links, costs and paths that come out of
 * them. A test paints an arena, has its navigation map calculated, may put blockers on nodes, and
 * then searches between two cells. Paths are compared cell by cell where only one is right, and by
 * length or a cell passed where the cost of a blocker decides the route.
 */
#include "engine/object/Log.h"
#include "engine/scene/SceneObject.h"
#include "modes/maze/navigation/MazeNavMap.h"
#include "modes/maze/navigation/MazeNavNode.h"
#include "modes/maze/navigation/MazePathfinder.h"
#include "modes/maze/world/IMazePathBlocker.h"
#include "modes/maze/world/MazeArena.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace game {
namespace {

/// Something that stands on a cell with a level.
class Blocker final : public IMazePathBlocker {
public:
    Blocker(std::int32_t level, Vector2Int cell) : _level(level), _cell(cell) {}
    // A negative level closes the cell to a search that heeds blockers; from zero up the cell can
    // still be crossed, at a price that depends on the hero's level.
    std::int32_t Level() const override { return _level; }
    Vector2Int CellPosition() const override { return _cell; }

private:
    std::int32_t _level;
    Vector2Int _cell;
};

using Path = std::vector<Vector2Int>;

/// An arena of the game's own road and ladder tiles, painted with rows from the top as the arenas are.
class MazePathfinderTest : public EngineTest {
protected:
    // Writes the rows unescaped into the arena's JSON, so they may hold only plain characters. A
    // character missing from the legend, such as the dot, leaves its cell empty. The last row is y
    // = 0 and the first character x = 0.
    MazeNavMap& Build(const std::vector<std::string>& rows) {
        std::string json = R"({ "MazeArena": { "Grid": ".:Grid", "StartPoint": "Road", "NavMap": "Road:MazeNavMap",
              "BoundingBox": "Bounds:BoxCollider" }, "Grid": { "CellSize": [2, 2] },
          "Children": [
            { "Name": "Road", "Tilemap": { "Legend": { "#": "Maze/Tiles/Road", "L": "Maze/Tiles/LeftBottom",
                "l": "Maze/Tiles/LeftTop", "R": "Maze/Tiles/RightBottom", "r": "Maze/Tiles/RightTop" }, "Rows": [)";
        for (size_t i = 0; i < rows.size(); ++i) {
            json += (i ? ", \"" : "\"") + rows[i] + "\"";
        }
        json += R"(] }, "MazeNavMap": { "RoadTilemap": ".:Tilemap", "RoadTile": "Maze/Tiles/Road",
                "LeftBottomLadder": "Maze/Ladders/LeftBottom", "LeftTopLadder": "Maze/Ladders/LeftTop",
                "RightBottomLadder": "Maze/Ladders/RightBottom", "RightTopLadder": "Maze/Ladders/RightTop" } },
            { "Name": "Bounds", "BoxCollider": { "Size": [4, 4] } } ] })";
        const Handle<MazeArena> arena = SpawnWith<MazeArena>(json);
        // The nodes come from the painted tiles, so this has to follow the spawn and precede any
        // search or placing of blockers.
        arena->NavMap->Calculate(arena);
        arena->NavMap->Initialize();
        return *arena->NavMap;
    }

    // The cell must be a road node of a map already built, because the node is used without a
    // check; ladder and empty cells have none.
    void Place(MazeNavMap& map, std::int32_t level, Vector2Int cell) {
        _blockers.push_back(New<Blocker>(level, cell));
        map.GetNode(cell)->PathBlocker = _blockers.back();
    }

    static Path Find(const MazeNavMap& map, Vector2Int start, Vector2Int end, std::int32_t heroLevel = 1,
                     bool ignoreBlockers = false) {
        Path path;
        const bool found = MazePathfinder::FindPath(map, heroLevel, start, end, path, ignoreBlockers);
        // Checks on each search that the returned flag agrees with the path: success comes with at
        // least one cell, failure with none.
        EXPECT_EQ(found, !path.empty());
        return path;
    }

private:
    // Holds a reference to each placed blocker for as long as the fixture lives.
    std::vector<Ref<Blocker>> _blockers;
};

TEST_F(MazePathfinderTest, TheRoadsSpritesGiveTheLinksAndLaddersLeadStraightToTheirEnd) {
    const MazeNavMap& map = Build({".#", ".l", "L.", "##"});
    EXPECT_EQ(map.Nodes.size(), 3u) << "ladder cells are no nodes";
    const Ref<MazeNavNode> bottom = map.GetNode({0, 0});
    ASSERT_TRUE(bottom);
    ASSERT_EQ(bottom->Links.size(), 2u);
    EXPECT_EQ(bottom->Links[0].Position, (Vector2Int{1, 3})) << "up the ladder";
    // The ladder joins (0, 0) to (1, 3), a step of 1 across and 3 up, hence the root of 1 + 9.
    // Costs count in cells, not in the grid's units of 2, as the plain neighbour's cost of 1 shows
    // too.
    EXPECT_NEAR(bottom->Links[0].Cost, std::sqrt(10.0f), 1e-4f);
    EXPECT_EQ(bottom->Links[1].Position, (Vector2Int{1, 0}));
    EXPECT_NEAR(bottom->Links[1].Cost, 1.0f, 1e-6f);
    ASSERT_EQ(map.GetNode({1, 3})->Links.size(), 1u);
    EXPECT_EQ(map.GetNode({1, 3})->Links[0].Position, (Vector2Int{0, 0})) << "and down again";
    EXPECT_EQ(Find(map, {1, 0}, {1, 3}), (Path{{1, 0}, {0, 0}, {1, 3}}));
}

TEST_F(MazePathfinderTest, ARampRisesToTheRight) {
    const MazeNavMap& map = Build({"..r#", "#R.."});
    // The two ramp cells, (1, 0) and (2, 1), are left out of the path, which jumps from one road
    // end to the other.
    EXPECT_EQ(Find(map, {0, 0}, {3, 1}), (Path{{0, 0}, {3, 1}}));
    EXPECT_EQ(Find(map, {3, 1}, {0, 0}), (Path{{3, 1}, {0, 0}}));
}

TEST_F(MazePathfinderTest, TheStartItselfAndCellsOffTheRoad) {
    const MazeNavMap& map = Build({"###"});
    EXPECT_EQ(Find(map, {1, 0}, {1, 0}), (Path{{1, 0}}));
    EXPECT_TRUE(Find(map, {0, 0}, {5, 0}).empty());
    EXPECT_TRUE(Find(map, {7, 7}, {0, 0}).empty());
}

TEST_F(MazePathfinderTest, AShortDetourGoesAroundAnObjectThatCanBeBeaten) {
    MazeNavMap& map = Build({"#####", "#...#", "#####"});
    Place(map, 0, {2, 0});
    const Path around = Find(map, {0, 0}, {4, 0});
    // The straight way has 5 cells and 4 steps, the way over the top row 9 cells and 8 steps. The
    // detour wins only if crossing the level 0 blocker adds at least 4 to the cost.
    EXPECT_EQ(around.size(), 9u);
    EXPECT_EQ(around[1], (Vector2Int{0, 1}));
    EXPECT_EQ(Find(map, {0, 0}, {4, 0}), around) << "a second search finds the same";
    EXPECT_EQ(Find(map, {0, 0}, {2, 0}), (Path{{0, 0}, {1, 0}, {2, 0}})) << "the blocked end costs nothing extra";
}

TEST_F(MazePathfinderTest, TheOnlyWayLeadsThroughAnyObjectButOneWithANegativeLevel) {
    MazeNavMap& map = Build({"#####"});
    Place(map, 5, {2, 0});
    EXPECT_EQ(Find(map, {0, 0}, {4, 0}, 3).size(), 5u) << "through a stronger enemy, at a high cost";
    Place(map, -1, {3, 0});
    EXPECT_TRUE(Find(map, {0, 0}, {4, 0}, 3).empty()) << "a closed gate";
    EXPECT_TRUE(Find(map, {0, 0}, {3, 0}, 3).empty()) << "also as the end";
    EXPECT_EQ(Find(map, {0, 0}, {4, 0}, 3, true).size(), 5u) << "the running safes ignore every blocker";
}

TEST_F(MazePathfinderTest, AStrongerEnemyCostsMoreThanABeatableOne) {
    MazeNavMap& map = Build({"#####", "#...#", "#####"});
    // The lower way is 4 steps past level 9, the upper one 8 steps past level 2. For a hero of
    // level 3 the stronger enemy must therefore outweigh both the weaker one and the 4 extra
    // steps.
    Place(map, 9, {2, 0});
    Place(map, 2, {2, 2});
    const Path path = Find(map, {0, 0}, {4, 0}, 3);
    EXPECT_NE(std::find(path.begin(), path.end(), Vector2Int{2, 2}), path.end()) << "over the one the hero beats";
}

TEST_F(MazePathfinderTest, ARoadWithoutTilesHasNoNodes) {
    const Handle<MazeArena> arena = SpawnWith<MazeArena>(R"({ "MazeArena": { "Grid": ".:Grid", "StartPoint": "Road",
        "NavMap": "Road:MazeNavMap", "BoundingBox": "Bounds:BoxCollider" }, "Grid": { "CellSize": [2, 2] },
      "Children": [ { "Name": "Road", "Tilemap": {}, "MazeNavMap": { "RoadTilemap": ".:Tilemap", "RoadTile": "Maze/Tiles/Road" } },
                    { "Name": "Bounds", "BoxCollider": {} } ] })");
    // The tilemap component is there but has no rows, so the calculation reports an error and
    // leaves the node list empty instead of failing on a missing reference.
    arena->NavMap->Calculate(arena);
    EXPECT_TRUE(TakeError("There is no tiles in Tilemap!"));
    EXPECT_TRUE(arena->NavMap->Nodes.empty());
}

}
}
