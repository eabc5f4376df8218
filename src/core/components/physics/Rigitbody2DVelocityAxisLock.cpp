/*
 * Drops the smaller part of a body's velocity in each fixed step.
 */
#include "core/components/physics/Rigitbody2DVelocityAxisLock.h"

#include "engine/reflect/Describe.h"

#include <cmath>

namespace game {

DESCRIBE(Rigitbody2DVelocityAxisLock, Component) {}

void Rigitbody2DVelocityAxisLock::WhenStarted() {
    // EachFixedStep uses the body unchecked, so the object must have one.
    _rb = GetComponent<PhysicsBody>();
}

void Rigitbody2DVelocityAxisLock::EachFixedStep() {
    const Vector2 velocity = _rb->Velocity();
    // (3, -1) becomes (3, 0), while (2, -2) becomes (0, -2), as equal sizes fail the strict
    // comparison.
    _rb->SetVelocity(std::abs(velocity.X) > std::abs(velocity.Y) ? Vector2{velocity.X, 0.0f}
                                                                 : Vector2{0.0f, velocity.Y});
}

}
