/*
 * Finds an object's cell by asking an arena to convert its position.
 */
#include "modes/maze/world/MazeObject.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "modes/maze/world/Maze.h"
#include "modes/maze/world/MazeArena.h"

namespace game {

DESCRIBE(MazeObject, Component) {}

Vector2Int MazeObject::CellPosition() const {
    Handle<MazeArena> arena = Maze::Active ? Maze::Active->Arena : nullptr;
    // Without an active world the arena is sought among the parents; failing that, the default
    // cell is returned.
    if (!arena) {
        arena = GetComponentInParent<MazeArena>();
    }
    return arena ? arena->WorldToCell(GetTransform().Position()) : Vector2Int{};
}

}
