/*
 * Links a unit's physics body to the unit: it finds the view or the unit from the body's side, and
 * fits the colliders once on creation.
 */
#include "battle/units/UnitRigidbody.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitRigidbody, Component) {
    FIELD(ViewOffset);
    FIELD(Rigidbody);
    FIELD(Collider);
    FIELD(HitTrigger).Optional();
}

Handle<UnitView> UnitRigidbody::View() const {
    return Unit ? Unit->Transform->View : nullptr;
}

// Null for a collider whose object has no such body, or whose body has no unit.
Unit* UnitRigidbody::UnitOf(const engine::Collider& collider) {
    const Handle<UnitRigidbody> body = collider.GetComponent<UnitRigidbody>();
    return body ? body->Unit.Get() : nullptr;
}

void UnitRigidbody::WhenCreated() {
    // The collider is required and dereferenced, while the optional hit trigger is passed as a
    // pointer that may be null.
    CollidersGeometry.UpdateCollider(*Collider, GetTransform());
    CollidersGeometry.UpdateHitTrigger(HitTrigger.Get(), GetTransform());
}

}
