/*
 * Adapts a circle collider to the units trigger: physics callbacks are passed on to the base's
 * HandleEnter and HandleExit, and the range is the collider's own radius.
 */
#include "battle/units/unit/CirlceUnitsTrigger.h"

#include "battle/runtime/core/ProfMarkers.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(CirlceUnitsTrigger, MonoUnitsTrigger) {
    FIELD(Collider).Optional();
}

void CirlceUnitsTrigger::WhenCreated() {
    // A collider set in the data wins over the one found on the object.
    if (!Collider) {
        Collider = GetComponent<CircleCollider>();
    }
}

float CirlceUnitsTrigger::GetRange() const {
    return Collider ? Collider->Radius() : 0.0f;
}

void CirlceUnitsTrigger::SetRange(float range) {
    // Without a collider the new range is dropped, and GetRange stays 0.
    if (Collider) {
        Collider->SetRadius(range);
    }
}

void CirlceUnitsTrigger::WhenTriggerEntered(engine::Collider& other) {
    const auto scope = Prof::Start(ProfMarkersPhysicsCallbacks::CircleUnitsTrigger_Enter);
    HandleEnter(other);
}

void CirlceUnitsTrigger::WhenTriggerExited(engine::Collider& other) {
    const auto scope = Prof::Start(ProfMarkersPhysicsCallbacks::CircleUnitsTrigger_Exit);
    HandleExit(other);
}

}
