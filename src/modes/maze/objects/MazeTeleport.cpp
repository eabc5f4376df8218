/*
 * Turns the teleport's mode into a step and leaves both the check and the journey to the shared
 * travel functions.
 */
#include "modes/maze/objects/MazeTeleport.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/objects/MazeTravel.h"

namespace game {

DESCRIBE(MazeTeleport, MazeObject) {
    FIELD(Mode);
}

int MazeTeleport::Step() const {
    return MazeTravel::StepOf(Mode);
}

bool MazeTeleport::CanInteract() const {
    return MazeTravel::CanGo(Step());
}

void MazeTeleport::Interact(Completion onCompleted) {
    MazeTravel::Go(Step());
    onCompleted(true);
}

}
