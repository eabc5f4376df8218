/*
 * Each factory fills just its own kind of target and leaves the rest at their empty defaults.
 * Maze::TryGetFocusPosition tests the id first, then the location, then the types, so a target
 * should carry one kind.
 */
#include "modes/maze/quests/MazeObjectiveTarget.h"

#include "modes/maze/world/MazeAnchorType.h"

namespace game {

MazeObjectiveTarget MazeObjectiveTarget::None() {
    return {};
}

MazeObjectiveTarget MazeObjectiveTarget::ByAnchor(std::string anchorId) {
    MazeObjectiveTarget target;
    target.AnchorId = std::move(anchorId);
    return target;
}

MazeObjectiveTarget MazeObjectiveTarget::ByLocation(int arenaIndex, Vector2Int cell) {
    MazeObjectiveTarget target;
    target.ArenaIndex = arenaIndex;
    target.Cell = cell;
    return target;
}

MazeObjectiveTarget MazeObjectiveTarget::ByTypes(std::vector<MazeAnchorType> types) {
    MazeObjectiveTarget target;
    target.Types = std::move(types);
    return target;
}

}
