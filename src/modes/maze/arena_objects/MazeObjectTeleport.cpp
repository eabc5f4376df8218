#include "modes/maze/arena_objects/MazeObjectTeleport.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "modes/maze/objects/MazeTravel.h"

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
    return MazeTravel::CanGo(Step());
}

void MazeObjectTeleport::Interact(Completion onCompleted) {
    MazeTravel::Go(Step());
    onCompleted(true);
}

}
