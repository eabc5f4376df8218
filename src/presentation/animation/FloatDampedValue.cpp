/*
 * Moves a value smoothly towards a target, like a critically damped spring. Update advances Value
 * and Speed by one frame and has to be called each frame, since Speed carries the motion over from
 * one to the next.
 */
#include "presentation/animation/FloatDampedValue.h"

#include "core/math/Spring.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace game {

DESCRIBE(FloatDampedValue, IValue) {
    FIELD(Value);
    FIELD(Target);
    FIELD(Speed);
    FIELD(SmoothTime);
    FIELD(MaxSpeed);
}

FloatDampedValue::FloatDampedValue(float value, float smoothTime, float maxSpeed)
    : Value(value), Target(value), SmoothTime(smoothTime), MaxSpeed(maxSpeed) {}

void FloatDampedValue::Update() {
    const float delta = Time::Delta();
    // Keeps Speed through a frame without time; the overshoot test below could otherwise clear it.
    if (delta == 0.0f) {
        return;
    }
    // Keeps the division below defined for a SmoothTime of zero.
    const float smoothTime = std::max(SmoothTime, 0.0001f);
    const float frequency = 2.0f / smoothTime;
    const float decay = Utils::Math::Spring::FastNegExp(frequency * delta);
    // Limiting the distance limits the speed: with MaxSpeed 10 and SmoothTime 0.5, at most 5 units
    // count.
    const float lag = Math::Clamp(Value - Target, -MaxSpeed * smoothTime, MaxSpeed * smoothTime);
    const float drift = (Speed + frequency * lag) * delta;
    const float next = Value - lag + (lag + drift) * decay;
    // Going from 0 to 10, a next of 10.2 is past the target, so Value stops at exactly 10.
    const bool overshoots = (Target - Value > 0.0f) == (next > Target);
    Speed = overshoots ? 0.0f : (Speed - frequency * drift) * decay;
    Value = overshoots ? Target : next;
}

void FloatDampedValue::SetAndUpdate(float target) {
    Set(target);
    Update();
}

void FloatDampedValue::Reset(float value) {
    Speed = 0.0f;
    Value = value;
    Target = value;
}

}
