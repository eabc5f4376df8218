#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace game {

enum class TransformSpace { Local, World };

/// A blendable tween adds its change instead of setting a value, so that several can act on one transform at once.
enum class TransformMode { NonBlendable, Blendable };

/// These throw for a value outside its enumeration.
bool IsLocal(TransformSpace space);
bool IsBlendable(TransformMode mode);

Vector3 PositionIn(TransformSpace space, const Transform& transform);
void SetPositionIn(TransformSpace space, Transform& transform, Vector3 position);
Quaternion RotationIn(TransformSpace space, const Transform& transform);

}
