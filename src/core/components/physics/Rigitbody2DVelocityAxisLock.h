#pragma once

#include "engine/physics/PhysicsBody.h"

namespace game {

/// Keeps the velocity of its object's body on the axis along which it is faster; a tie keeps the vertical.
class Rigitbody2DVelocityAxisLock final : public Component {
protected:
    void WhenStarted() override;
    void EachFixedStep() override;

private:
    Handle<PhysicsBody> _rb;
};

}
