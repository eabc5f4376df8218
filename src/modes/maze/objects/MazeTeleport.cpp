#include "modes/maze/objects/MazeTeleport.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "modes/maze/objects/MazeTravel.h"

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
    return MazeTravel::CanGo(Step());
}

void MazeTeleport::Interact(Completion onCompleted) {
    MazeTravel::Go(Step());
    onCompleted(true);
}

}
