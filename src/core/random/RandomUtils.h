#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflect/TypeInfo.h"

/// Draws from the engine's global source.
namespace game::RandomUtils {

/// Between x and y - x (not y).
float Range(Vector2 range);
/// A unit direction within the angle of the given one; the draws gather toward the axis.
Vector3 SampleCone(Vector3 direction, float degrees);
/// The vector turned at random within the angle, at its own length.
Vector3 ConeJittered(Vector3 vector, float degrees);

}
