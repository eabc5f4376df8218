/*
 * Simple motions that change the local transform a little on each update: a shuttle between two
 * points, a steady drift and a spin that can be paused. The shuttle advances in fixed steps, the
 * other two once a frame.
 */
#include "core/components/display/Motions.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(MoveFromPointToPoint, Component) {
    FIELD(From);
    FIELD(To);
    FIELD(Speed);
}

DESCRIBE(MoveWithSpeed, Component) {
    FIELD(Speed);
}

DESCRIBE(RotateOnAxis, Component, IPauseableAnimation) {
    FIELD(rotationSpeed);
    FIELD(IsPaused);
}

void MoveFromPointToPoint::WhenCreated() {
    const float distance = Vector3::Distance(From->LocalPosition(), To->LocalPosition());
    // When the points coincide, _totalTime stays 0, which EachFixedStep takes as a sign not to
    // advance.
    if (distance > 0.0f) {
        // With the points 10 apart, the object 4 from From and Speed 2, _time starts at 0.4 and
        // one way takes 5 seconds.
        _time = Vector3::Distance(From->LocalPosition(), GetTransform().LocalPosition()) / distance;
        _totalTime = distance / Speed;
    }
}

void MoveFromPointToPoint::EachFixedStep() {
    // Past 1 the share falls again: a _time of 1.5 gives 0.5, halfway back.
    const float share = _time <= 1.0f ? _time : 2.0f - _time;
    GetTransform().SetLocalPosition(From->LocalPosition() + (To->LocalPosition() - From->LocalPosition()) * share);
    if (_totalTime != 0.0f) {
        _time += Time::FixedStep / _totalTime;
    }
    if (_time >= 2.0f) {
        // Subtracting 2 instead of resetting to 0 keeps the overshoot, so the rhythm does not
        // slip.
        _time -= 2.0f;
    }
}

void MoveWithSpeed::EachFrame() {
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Speed * Time::Delta());
}

void RotateOnAxis::EachFrame() {
    if (!IsPaused) {
        // Normalizing stops rounding errors from building up over many multiplications.
        const Quaternion turned = GetTransform().LocalRotation() * Quaternion::FromEuler(rotationSpeed);
        GetTransform().SetLocalRotation(turned.Normalized());
    }
}

}
