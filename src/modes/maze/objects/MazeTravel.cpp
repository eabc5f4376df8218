#include "modes/maze/objects/MazeTravel.h"

#include "meta/profile/Game.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

namespace game::MazeTravel {

bool CanGo(int step) {
    const MazeComponent& component = Maze::Component();
    return step > 0 ? component.HasNextArena() : component.HasPrevArena();
}

void Go(int step) {
    MazeComponent& component = Maze::Component();
    component.SetArenaIndex(component.ArenaIndex() + step);
    component.SetHeroFacing(-component.HeroFacing());
    Game::StartMaze();
}

}
