/*
 * Draws numbers and directions from the engine's global source; a cone is sampled around the up
 * axis and then turned onto the wanted direction.
 */
#include "core/random/RandomUtils.h"

#include "core/random/RandomExtensions.h"
#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

#include <cmath>

namespace game::RandomUtils {

float Range(Vector2 range) {
    return RandomExtensions::SampleAsRandomRange(range);
}

Vector3 SampleCone(Vector3 direction, float degrees) {
    const float radians = degrees * Math::DegreesToRadians;
    const Vector2 offset = Random::InsideUnitCircle() * std::sin(radians);
    // At 30 degrees the offset reaches at most 0.5 and the height is 0.866, so the rim lies 30
    // degrees off the axis.
    const Vector3 aroundUp = Vector3(offset.X, std::cos(radians), offset.Y).Normalized();
    return Quaternion::FromToRotation(Vector3::Up, direction) * aroundUp;
}

Vector3 ConeJittered(Vector3 vector, float degrees) {
    return degrees > 0 ? SampleCone(vector, degrees) * vector.Magnitude() : vector;
}

}
