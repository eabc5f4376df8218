#include "modes/maze/arena_objects/MazeObjectTeleport.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/profile/Game.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

namespace game {

DESCRIBE(MazeObjectTeleport, MazeObject) {
    FIELD(Mode);
    FIELD(QuestArrowAnchor).Optional();
}

Vector3 MazeObjectTeleport::QuestArrowPosition() const {
    return QuestArrowAnchor ? QuestArrowAnchor->Position() : OwnPosition();
}

int MazeObjectTeleport::Step() const {
    switch (Mode) {
    case ModeType::ToNextArena:
        return 1;
    case ModeType::ToPrevArena:
        return -1;
    }
    Throw("The teleport's mode is out of range: " + std::to_string(static_cast<int>(Mode)));
}

bool MazeObjectTeleport::CanInteract() const {
    const MazeComponent& component = Maze::Component();
    return Step() > 0 ? component.HasNextArena() : component.HasPrevArena();
}

void MazeObjectTeleport::Interact(Completion onCompleted) {
    MazeComponent& component = Maze::Component();
    component.SetArenaIndex(component.ArenaIndex() + Step());
    component.SetHeroFacing(-component.HeroFacing());
    Game::StartMaze();
    onCompleted(true);
}

}
