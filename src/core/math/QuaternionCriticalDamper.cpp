/*
 * Keeps the offset from Goal to Value as a scaled angle-axis vector and shrinks it with a
 * critically damped spring on each Update.
 */
#include "core/math/QuaternionCriticalDamper.h"

#include "core/math/Spring.h"
#include "engine/scene/Time.h"

namespace game::Utils::Math {

QuaternionCriticalDamper::QuaternionCriticalDamper(float timeToGoal, Quaternion initial)
    : Goal(initial), Value(initial) {
    SetTimeToGoal(timeToGoal);
}

void QuaternionCriticalDamper::SetTimeToGoal(float seconds) {
    // Works out to 4 / seconds: 0.5 gives a Damping of 8, and so a rate of 4 in Update.
    Damping = Spring::HalflifeToDamping(Spring::LifetimeToHalflife(seconds));
}

void QuaternionCriticalDamper::Reset(std::optional<Quaternion> rotation) {
    Goal = rotation.value_or(Goal);
    Value = Goal;
    Velocity = Vector3::Zero;
}

void QuaternionCriticalDamper::Update() {
    const float delta = Time::Delta();
    const float rate = Damping * 0.5f;
    const Vector3 offset = Spring::QuatToScaledAngleAxis(Spring::QuatAbs(Value * Goal.Inverse()));
    const Vector3 drift = Velocity + offset * rate;
    const float decay = Spring::FastNegExp(rate * delta);
    // The offset was taken as Value times the inverse of Goal, so Goal must stay on the right.
    Value = Spring::QuatFromScaledAngleAxis(decay * (offset + drift * delta)) * Goal;
    Velocity = decay * (Velocity - drift * rate * delta);
}

}
