/*
 * Computes the plane-vector operations that need roots, trigonometry or the Math helpers. Angle,
 * MoveTowards and SmoothDamp lift their arguments into space with a Z of zero, run the Vector3
 * version and drop Z again, so both types follow the same rules. Angles are in degrees throughout.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Math.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector2 Vector2::Normalized() const {
    const float length = Magnitude();
    return length > 1e-5f ? *this / length : Zero;
}

Vector2 Vector2::ClampedMagnitude(float maxLength) const {
    // Comparing squares saves a root and keeps a zero vector away from the division. (3, 4) with a
    // limit of 2 has 25 > 4 and becomes (1.2, 1.6).
    return SqrMagnitude() > maxLength * maxLength ? *this / Magnitude() * maxLength : *this;
}

Vector2 Vector2::Rotated(float degrees) const {
    const Vector2 turn = FromHeading(degrees);
    // The heading's cosine weighs the vector and its sine the perpendicular: (1, 0) by 90 degrees
    // gives (0, 1), up to rounding.
    return *this * turn.X + Perpendicular() * turn.Y;
}

float Vector2::Heading() const {
    return std::atan2(Y, X) * Math::RadiansToDegrees;
}

Vector2 Vector2::FromHeading(float degrees) {
    const float radians = degrees * Math::DegreesToRadians;
    return {std::cos(radians), std::sin(radians)};
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return Vector3::Angle(Vector3(from), Vector3(to));
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Math::Sign(Cross(from, to));
}

Vector2 Vector2::Lerp(Vector2 from, Vector2 to, float t) {
    return LerpUnclamped(from, to, Math::Clamp01(t));
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return Vector3::MoveTowards(Vector3(current), Vector3(target), maxDistance).XY();
}

Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    // Needs a normal of unit length. (1, -1) against (0, 1) has a dot product of -1 and gives (1,
    // 1).
    return direction - normal * (2.0f * Dot(direction, normal));
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {std::min(a.X, b.X), std::min(a.Y, b.Y)};
}

Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // The velocity is both read and written, so it goes through a copy in space and back.
    Vector3 spaceVelocity(velocity);
    const Vector3 next =
        Vector3::SmoothDamp(Vector3(current), Vector3(target), spaceVelocity, smoothTime, maxSpeed, deltaTime);
    velocity = spaceVelocity.XY();
    return next.XY();
}

Vector2Int Vector2Int::Round(Vector2 value) {
    return {Math::RoundToInt(value.X), Math::RoundToInt(value.Y)};
}

Vector2Int Vector2Int::Floor(Vector2 value) {
    return {Math::FloorToInt(value.X), Math::FloorToInt(value.Y)};
}

}
