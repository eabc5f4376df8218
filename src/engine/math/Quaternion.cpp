/*
 * Creates, blends and measures rotations, with glm doing part of the arithmetic. Most constructors
 * end in AngleAxis or AroundZ, which put the half angle into the quaternion. A quaternion and its
 * negative are the same rotation, so Angle and the blends disregard or flip the sign to take the
 * shorter way. Inverse only negates X, Y and Z, so inputs must be of unit length.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The glm constructor takes w first, while Quaternion holds it last.
glm::quat ToGlm(Quaternion rotation) {
    return {rotation.W, rotation.X, rotation.Y, rotation.Z};
}

Quaternion FromGlm(glm::quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// Into 0..360, without turning a rounding error below zero into a whole turn.
float PositiveDegrees(float radians) {
    const float degrees = radians * Math::RadiansToDegrees;
    return degrees < -1e-4f ? degrees + 360.0f : std::max(0.0f, degrees);
}

}

Quaternion Quaternion::FromEuler(Vector3 degrees) {
    // A shortcut for flat rotations: the x and y factors would both be the identity.
    if (degrees.X == 0.0f && degrees.Y == 0.0f) {
        return AroundZ(degrees.Z);
    }
    return AngleAxis(degrees.Y, Vector3::Up) * AngleAxis(degrees.X, Vector3::Right) * AroundZ(degrees.Z);
}

Quaternion Quaternion::AroundZ(float degrees) {
    const Vector2 half = Vector2::FromHeading(degrees * 0.5f);
    // W is the cosine of the half angle and Z its sine: 90 degrees gives about 0.707 for both.
    return {0.0f, 0.0f, half.Y, half.X};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    if (axis.IsNear(Vector3::Zero)) {
        return Identity;
    }
    const Vector2 half = Vector2::FromHeading(degrees * 0.5f);
    const Vector3 part = axis.Normalized() * half.Y;
    return {part.X, part.Y, part.Z, half.X};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    const Vector3 x = Vector3::Cross(up, z).Normalized();
    // There is no sideways axis when up is parallel to forward or either is zero, so up is given
    // up and the direct turn is used.
    if (x == Vector3::Zero) {
        return FromToRotation(Vector3::Forward, z);
    }
    // Already of unit length, as z and x are perpendicular unit vectors.
    const Vector3 y = Vector3::Cross(z, x);
    return FromGlm(glm::quat_cast(glm::mat3(x.X, x.Y, x.Z, y.X, y.Y, y.Z, z.X, z.Y, z.Z)));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    Vector3 axis = Vector3::Cross(from, to);
    // Parallel directions leave no axis. For opposite ones, the part of Forward perpendicular to
    // from serves: (1, 0, 0) to (-1, 0, 0) turns 180 degrees about z. If from lies along z that
    // part vanishes too, and Up is used.
    if (axis.IsNear(Vector3::Zero)) {
        axis = Vector3::Forward - Vector3::Project(Vector3::Forward, from);
    }
    return AngleAxis(Vector3::Angle(from, to), axis.IsNear(Vector3::Zero) ? Vector3::Up : axis);
}

Vector3 Quaternion::Euler() const {
    const float sinX = 2.0f * (W * X - Y * Z);
    // Also keeps asin below from receiving a value that rounding pushed past 1.
    if (std::abs(sinX) > 0.999999f) {
        // Looking straight up or down, y and z turn about the same axis: all of the turn goes to y.
        const float y = std::atan2(2.0f * (W * Y - X * Z), 1.0f - 2.0f * (Y * Y + Z * Z));
        return {sinX > 0.0f ? 90.0f : 270.0f, PositiveDegrees(y), 0.0f};
    }
    const float y = std::atan2(2.0f * (X * Z + W * Y), 1.0f - 2.0f * (X * X + Y * Y));
    const float z = std::atan2(2.0f * (X * Y + W * Z), 1.0f - 2.0f * (X * X + Z * Z));
    return {PositiveDegrees(std::asin(sinX)), PositiveDegrees(y), PositiveDegrees(z)};
}

Quaternion Quaternion::Normalized() const {
    return FromGlm(glm::normalize(ToGlm(*this)));
}

float Quaternion::Dot(Quaternion a, Quaternion b) {
    return glm::dot(ToGlm(a), ToGlm(b));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    // The absolute W keeps the result in 0..180, and atan2 stays accurate for tiny angles where an
    // arccosine would not.
    return 2.0f * std::atan2(Vector3(turn.X, turn.Y, turn.Z).Magnitude(), std::abs(turn.W)) * Math::RadiansToDegrees;
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    // Without the flip the blend could go the long way round. Sign gives 1 for a dot product of 0,
    // so to is not lost.
    const glm::quat nearer = ToGlm(to) * Math::Sign(Dot(from, to));
    t = Math::Clamp01(t);
    return FromGlm(ToGlm(from) * (1.0f - t) + nearer * t).Normalized();
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Math::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    // glm::slerp takes the shorter way itself. A t outside 0..1 extrapolates: 2 turns twice as
    // far.
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t)).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The test for 0 prevents a division by zero when maxDegrees is negative. With 90 degrees
    // between them and a limit of 30, t is 1/3.
    return angle == 0.0f || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

}
