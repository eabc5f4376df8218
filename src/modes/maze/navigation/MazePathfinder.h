#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Object.h"

#include <cstdint>
#include <vector>

namespace game {

class MazeNavMap;
class MazeNavNode;

/// Searches the arena's road with A*. Objects on the way are not forbidden but costly: 1000 for one the hero can
/// beat, 100000 for one it cannot; an object with a negative level closes its cell. The end cell's own object costs
/// nothing extra, as it is where the walk is going. Holds no state between searches.
class MazePathfinder final : public Object {
public:
    /// On success the cells from start (first) to end (last); empty and false otherwise. Searches the live world's
    /// map with the saved hero level.
    bool FindPath(Vector2Int start, Vector2Int end, std::vector<Vector2Int>& path, bool ignorePathBlockers) const;
    /// The same search on any map, for a hero of that level.
    static bool FindPath(const MazeNavMap& map, std::int32_t heroLevel, Vector2Int start, Vector2Int end,
                         std::vector<Vector2Int>& path, bool ignorePathBlockers);
    /// The straight-line distance between the nodes' cells.
    static float DistanceBetweenNodes(const MazeNavNode& a, const MazeNavNode& b);
    /// The node of least cost so far plus estimate; the first of equals.
    static Ref<MazeNavNode> ChooseReachableNode(const std::vector<Ref<MazeNavNode>>& nodes);

    /// The map of the live world's arena.
    static MazeNavMap& NavMap();

private:
    static float BlockerCost(const MazeNavNode& neighbour, const MazeNavNode& end, std::int32_t heroLevel);
    static std::vector<Vector2Int> TracePath(const Ref<MazeNavNode>& end);
};

}
