/*
 * Compares the maze component's collected count for one entity type with the configured Count;
 * reaching it exactly is enough.
 */
#include "modes/maze/conditions/MazeEntityCollectedCondition.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

namespace game {

DESCRIBE(MazeEntityCollectedCondition, IMazeCondition) {
    FIELD(Entity);
    FIELD(Count);
}

bool MazeEntityCollectedCondition::IsMet() const {
    return Maze::Component().GetCollectedCount(Entity) >= Count;
}

}
