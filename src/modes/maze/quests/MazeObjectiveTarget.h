#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace game {

enum class MazeAnchorType;

/// Where a quest's goal lies: an anchor by its id, a cell of an arena, or the anchors of some types.
class MazeObjectiveTarget {
public:
    std::string AnchorId;               ///< Empty: no anchor.
    std::vector<MazeAnchorType> Types;  ///< Empty: no types.
    int ArenaIndex = -1;                ///< -1: no location.
    Vector2Int Cell;

    bool HasAnchorId() const { return !AnchorId.empty(); }
    bool HasLocation() const { return ArenaIndex >= 0; }
    bool HasTypes() const { return !Types.empty(); }
    bool HasTarget() const { return HasAnchorId() || HasLocation() || HasTypes(); }

    static MazeObjectiveTarget None();
    static MazeObjectiveTarget ByAnchor(std::string anchorId);
    static MazeObjectiveTarget ByLocation(int arenaIndex, Vector2Int cell);
    static MazeObjectiveTarget ByTypes(std::vector<MazeAnchorType> types);
};

}
