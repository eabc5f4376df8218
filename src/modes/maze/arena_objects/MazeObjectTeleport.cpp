/*
 * Turns Mode into a step through MazeTravel, and uses that one step both to decide whether the
 * teleport can be used and to travel.
 */
#include "modes/maze/arena_objects/MazeObjectTeleport.h"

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
    return MazeTravel::StepOf(Mode);
}

bool MazeObjectTeleport::CanInteract() const {
    return MazeTravel::CanGo(Step());
}

void MazeObjectTeleport::Interact(Completion onCompleted) {
    // CanGo is not asked again here; CanInteract has to be checked first.
    MazeTravel::Go(Step());
    onCompleted(true);
}

}
