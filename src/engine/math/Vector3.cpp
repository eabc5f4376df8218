/*
 * Computes the space-vector operations that need roots, trigonometry, rotations or the Math
 * helpers. Very short vectors have no dependable direction, so Normalized, Angle and Slerp each
 * treat them apart instead of dividing by a length near zero. Several plane operations run through
 * Angle, MoveTowards and SmoothDamp here, so a change to these reaches Vector2 too.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    return length > 1e-5f ? *this / length : Zero;
}

Vector3 Vector3::ClampedMagnitude(float maxLength) const {
    return SqrMagnitude() > maxLength * maxLength ? *this / Magnitude() * maxLength : *this;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // Tests the product of both squared lengths: two vectors of length 1e-8 give 1e-32 and count
    // as having no angle.
    if (from.SqrMagnitude() * to.SqrMagnitude() < 1e-30f) {
        return 0.0f;
    }
    // Both arguments grow with the two lengths, so nothing has to be normalized, and the result
    // stays precise near 0 and 180 degrees, where an arc cosine would not.
    return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Math::RadiansToDegrees;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The axis only picks the sign; its length does not matter.
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Lerp(Vector3 from, Vector3 to, float t) {
    return LerpUnclamped(from, to, Math::Clamp01(t));
}

Vector3 Vector3::Slerp(Vector3 from, Vector3 to, float t) {
    // Without a direction at one end there is no turn to compute.
    if (from.IsNear(Zero) || to.IsNear(Zero)) {
        return Lerp(from, to, t);
    }
    const Quaternion turn = Quaternion::Slerp(Quaternion::Identity, Quaternion::FromToRotation(from, to), t);
    // Direction and length are interpolated apart: lengths 2 and 4 give 3 at a t of 0.5.
    return turn * from.Normalized() * Math::Lerp(from.Magnitude(), to.Magnitude(), t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 way = target - current;
    const float distance = way.Magnitude();
    // The test for zero matters when maxDistance is negative, as the division would then be zero
    // by zero.
    return distance == 0.0f || distance <= maxDistance ? target : current + way / distance * maxDistance;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onto) {
    // Dividing by the squared length lets onto have any length: (2, 3, 0) onto (4, 0, 0) is scaled
    // by 8 / 16 and gives (2, 0, 0).
    const float squaredLength = onto.SqrMagnitude();
    return squaredLength > 0.0f ? onto * (Dot(vector, onto) / squaredLength) : Zero;
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    return direction - normal * (2.0f * Dot(direction, normal));
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::min(a.Z, b.Z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {std::max(a.X, b.X), std::max(a.Y, b.Y), std::max(a.Z, b.Z)};
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // The speed limit is applied to the whole way before it is split into axes, which keeps the
    // direction; the axes themselves then run unlimited. A maxSpeed of 10 and a smoothTime of 0.5
    // put the goal at most 5 away.
    const Vector3 goal = current + (target - current).ClampedMagnitude(maxSpeed * std::max(smoothTime, 1e-4f));
    return {Math::SmoothDamp(current.X, goal.X, velocity.X, smoothTime, Math::Infinity, deltaTime),
            Math::SmoothDamp(current.Y, goal.Y, velocity.Y, smoothTime, Math::Infinity, deltaTime),
            Math::SmoothDamp(current.Z, goal.Z, velocity.Z, smoothTime, Math::Infinity, deltaTime)};
}

}
