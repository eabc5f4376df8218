/*
 * Starts the opening when the time is up, then updates it in each later frame.
 */
#include "battle/behaviours/level/TimeChest.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(TimeChest, TimedProp, ChestLoot) {}

void TimeChest::BeginCollected() {
    PlayOpening();
}

void TimeChest::UpdateCollected() {
    UpdateOpening(GetSceneObject());
}

}
