/*
 * Follows a collider to its attached body, from there to the UnitRigidbody and its unit, and then
 * asks the condition.
 */
#include "battle/behaviours/vocabulary/OnTriggerEnterExitUnitCondition.h"

#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/units/UnitRigidbody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(OnTriggerEnterExitUnitCondition, OnTriggerEnterExit2DDelegate::ICondition) {
    FIELD(Condition).Optional();
}

bool OnTriggerEnterExitUnitCondition::IsMet(Collider& other) {
    const Handle<PhysicsBody> body = other.AttachedBody();
    const Handle<UnitRigidbody> unitBody = body ? body->GetComponent<UnitRigidbody>() : nullptr;
    // A collider without a body or a unit is refused even when there is no Condition.
    if (!unitBody || !unitBody->Unit) {
        return false;
    }
    return !Condition || Condition->IsMet(*unitBody->Unit);
}

}
