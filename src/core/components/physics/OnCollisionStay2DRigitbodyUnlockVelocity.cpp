/*
 * Freezes a body unless a fitting contact keeps renewing its freedom to move. A contact clears
 * Locked and applies that at once; each fixed step applies Locked and then sets it again.
 */
#include "core/components/physics/OnCollisionStay2DRigitbodyUnlockVelocity.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(OnCollisionStay2DRigitbodyUnlockVelocity, Component) {
    FIELD(Rigidbody2D);
    FIELD(Condition).Optional();
}

void OnCollisionStay2DRigitbodyUnlockVelocity::UpdateConstrains() {
    Rigidbody2D->SetConstraints(Locked ? BodyConstraints::FreezeAll : BodyConstraints::FreezeRotation);
}

void OnCollisionStay2DRigitbodyUnlockVelocity::WhenCollisionStays(const Collision& collision) {
    if (OnTriggerEnterExit2DDelegate::ICondition::Passes(Condition, *collision.Other)) {
        Locked = false;
        UpdateConstrains();
    }
}

void OnCollisionStay2DRigitbodyUnlockVelocity::WhenCreated() {
    UpdateConstrains();
}

void OnCollisionStay2DRigitbodyUnlockVelocity::EachFixedStep() {
    UpdateConstrains();
    // Set after the update, so it counts from the next step. After a contact, the first
    // EachFixedStep still leaves the body free, and the second pins it if no contact came between.
    Locked = true;
}

}
