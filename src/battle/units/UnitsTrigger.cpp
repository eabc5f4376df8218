/*
 * Passes the physics trigger callbacks on to the inherited HandleEnter and HandleExit.
 */
#include "battle/units/UnitsTrigger.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitsTrigger, MonoUnitsTrigger) {}

void UnitsTrigger::WhenTriggerEntered(Collider& other) {
    HandleEnter(other);
}

void UnitsTrigger::WhenTriggerExited(Collider& other) {
    HandleExit(other);
}

}
