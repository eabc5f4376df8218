/*
 * Resolves an anchor id through the active maze, then asks the maze component whether that cell
 * was visited.
 */
#include "modes/maze/conditions/MazeCellClearedCondition.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

namespace game {

DESCRIBE(MazeCellClearedCondition, IMazeCondition) {
    FIELD(AnchorId);
}

namespace {

const Maze::Anchor* FindAnchor(const std::string& anchorId) {
    return Maze::Active ? Maze::Active->GetAnchor(anchorId) : nullptr;
}

}

bool MazeCellClearedCondition::IsMet() const {
    const Maze::Anchor* anchor = FindAnchor(AnchorId);
    // With no active maze or no anchor found, the condition is not met.
    return anchor && Maze::Component().IsCellVisited(anchor->ArenaIndex, anchor->Data.Cell);
}

}
