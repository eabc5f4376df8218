/*
 * Hands ArenaIndex to the maze component and returns its record of visits, without looking at the
 * active maze.
 */
#include "modes/maze/conditions/MazeArenaVisitedCondition.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

namespace game {

DESCRIBE(MazeArenaVisitedCondition, IMazeCondition) {
    FIELD(ArenaIndex);
}

bool MazeArenaVisitedCondition::IsMet() const {
    return Maze::Component().IsArenaVisited(ArenaIndex);
}

}
