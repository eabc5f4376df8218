#pragma once

#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeInfo.h"

/// The arithmetic of springs. A scaled angle-axis vector is a rotation's axis times its angle in radians.
namespace game::Utils::Math::Spring {

/// About e to the power of -x, for x from 0 on.
float FastNegExp(float x);
/// The same rotation with a W that is not negative, so that it goes the short way round.
Quaternion QuatAbs(Quaternion q);
Vector3 QuatToScaledAngleAxis(Quaternion q);
Quaternion QuatFromScaledAngleAxis(Vector3 v);
float LifetimeToHalflife(float lifetime);
float HalflifeToDamping(float halflife);

}
