#pragma once

#include "core/components/physics/Trigger2DDelegates.h"

namespace game {

/// Keeps a body pinned, except while something that meets Condition leans on it and for one step after.
class OnCollisionStay2DRigitbodyUnlockVelocity final : public Component, public ICollisionListener {
public:
    Handle<PhysicsBody> Rigidbody2D;
    Ref<OnTriggerEnterExit2DDelegate::ICondition> Condition;
    bool Locked = true;

    /// Gives the body the constraints that Locked calls for.
    void UpdateConstrains();
    void WhenCollisionStays(const Collision& collision) override;

protected:
    void WhenCreated() override;
    void EachFixedStep() override;
};

}
