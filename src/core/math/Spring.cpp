/*
 * Converts rotations to vectors that springs can scale and add, and times to damping.
 */
#include "core/math/Spring.h"

#include <algorithm>
#include <cmath>

namespace game::Utils::Math::Spring {

float FastNegExp(float x) {
    // The divisor is at least 1 for x from 0 on; x = 1 gives 1 / 2.715, about 0.368.
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

Quaternion QuatAbs(Quaternion q) {
    return q.W >= 0.0f ? q : Quaternion{-q.X, -q.Y, -q.Z, -q.W};
}

Vector3 QuatToScaledAngleAxis(Quaternion q) {
    const Vector3 axis(q.X, q.Y, q.Z);
    return axis.Normalized() * (2.0f * std::atan2(axis.Magnitude(), q.W));
}

Quaternion QuatFromScaledAngleAxis(Vector3 v) {
    const float angle = v.Magnitude();
    // Keeps the division below from a zero length.
    if (angle < 1e-6f) {
        return Quaternion::Identity;
    }
    const Vector3 axis = v / angle * std::sin(angle * 0.5f);
    return {axis.X, axis.Y, axis.Z, std::cos(angle * 0.5f)};
}

float LifetimeToHalflife(float lifetime) {
    return lifetime * 0.693147f;
}

float HalflifeToDamping(float halflife) {
    // The floor keeps a halflife of 0 finite.
    return 2.772588f / std::max(halflife, 1e-6f);
}

}
