/*
 * Adds an element to the active battle's tick list or removes it, taking an index below 0 to mean
 * that it is not listed.
 */
#include "battle/runtime/core/BattleBehaviour.h"

#include "battle/runtime/core/Battle.h"

namespace game {

void IBattleBehaviourWithUpdate::JoinBattle() {
    if (Battle::Active && _index < 0) {
        Battle::Active->Behaviours.Add(this);
    }
}

void IBattleBehaviourWithUpdate::LeaveBattle() {
    if (Battle::Active && _index >= 0) {
        Battle::Active->Behaviours.Remove(this);
    }
}

const Ref<Battle>& BattleBehaviour::Battle() const {
    return Battle::Active;
}

}
