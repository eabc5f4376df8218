/*
 * Adapts a box collider to the units trigger: physics callbacks are passed on to the base's
 * HandleEnter and HandleExit, and the size is read from and written to the collider.
 */
#include "battle/units/unit/BoxUnitsTrigger.h"

#include "battle/runtime/core/ProfMarkers.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(BoxUnitsTrigger, MonoUnitsTrigger) {
    FIELD(Collider).Optional();
}

void BoxUnitsTrigger::WhenCreated() {
    // A collider set in the data wins over the one found on the object.
    if (!Collider) {
        Collider = GetComponent<BoxCollider>();
    }
}

Vector2 BoxUnitsTrigger::GetSize() const {
    return Collider ? Collider->Size() : Vector2::Zero;
}

void BoxUnitsTrigger::SetSize(Vector2 size) {
    // Without a collider the new size is dropped.
    if (Collider) {
        Collider->SetSize(size);
    }
}

void BoxUnitsTrigger::WhenTriggerEntered(engine::Collider& other) {
    const auto scope = Prof::Start(ProfMarkersPhysicsCallbacks::BoxUnitsTrigger_Enter);
    HandleEnter(other);
}

void BoxUnitsTrigger::WhenTriggerExited(engine::Collider& other) {
    const auto scope = Prof::Start(ProfMarkersPhysicsCallbacks::BoxUnitsTrigger_Exit);
    HandleExit(other);
}

}
