/*
 * Registers a worker's saved fields for reflection and sets its cell and placed flag together.
 */
#include "modes/mining/idle_miner/WorkerState.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(WorkerState) {
    FIELD(Level);
    FIELD(IsUnlocked);
    FIELD(CurrentProcessId);
    FIELD(Position);
    FIELD(IsPlaced);
}

void WorkerState::PlaceAt(Vector2Int cell) {
    Position = cell;
    IsPlaced = true;
}

}
