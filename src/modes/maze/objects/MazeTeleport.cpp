#include "modes/maze/objects/MazeTeleport.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/profile/Game.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

#include <string>

namespace game {

DESCRIBE(MazeTeleport, MazeObject) {
    FIELD(Mode);
}

int MazeTeleport::Step() const {
    switch (Mode) {
    case ModeType::ToNextArena:
        return 1;
    case ModeType::ToPrevArena:
        return -1;
    }
    Throw("The teleport's mode is out of range: " + std::to_string(static_cast<int>(Mode)));
}

bool MazeTeleport::CanInteract() const {
    const MazeComponent& component = Maze::Component();
    return Step() > 0 ? component.HasNextArena() : component.HasPrevArena();
}

void MazeTeleport::Interact(Completion onCompleted) {
    MazeComponent& component = Maze::Component();
    component.SetArenaIndex(component.ArenaIndex() + Step());
    component.SetHeroFacing(-component.HeroFacing());
    Game::StartMaze();
    onCompleted(true);
}

}
