/*
 * Maps a teleport's mode to a signed step, tests that way and makes the move.
 */
#include "modes/maze/objects/MazeTravel.h"

#include "engine/object/Error.h"
#include "meta/profile/Game.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

#include <string>

namespace game::MazeTravel {

int StepOf(MazeTeleportMode mode) {
    switch (mode) {
    case MazeTeleportMode::ToNextArena:
        return 1;
    case MazeTeleportMode::ToPrevArena:
        return -1;
    }
    Throw("The teleport's mode is out of range: " + std::to_string(static_cast<int>(mode)));
}

bool CanGo(int step) {
    const MazeComponent& component = Maze::Component();
    return step > 0 ? component.HasNextArena() : component.HasPrevArena();
}

// Index 2 with step -1 becomes 1. The range is not checked here, so CanGo must hold first. Index
// and facing are set before the maze is started again.
void Go(int step) {
    MazeComponent& component = Maze::Component();
    component.SetArenaIndex(component.ArenaIndex() + step);
    component.SetHeroFacing(-component.HeroFacing());
    Game::StartMaze();
}

}
