/*
 * Gives the transform clips one place to choose between local and world values. The accessors go
 * through IsLocal, so a space outside the enumeration throws before a transform is read or
 * changed.
 */
#include "presentation/animation/TransformSpace.h"

#include "engine/reflect/Describe.h"
#include "presentation/animation/OutOfRange.h"

namespace game {

DESCRIBE_ENUM(TransformSpace, Local, World);
DESCRIBE_ENUM(TransformMode, NonBlendable, Blendable);

// The check comes first because the comparison alone would quietly take a bad number for World.
bool IsLocal(TransformSpace space) {
    if (space != TransformSpace::Local && space != TransformSpace::World) {
        ThrowOutOfRange("space");
    }
    return space == TransformSpace::Local;
}

// Likewise, without the check a bad number would pass for NonBlendable.
bool IsBlendable(TransformMode mode) {
    if (mode != TransformMode::NonBlendable && mode != TransformMode::Blendable) {
        ThrowOutOfRange("mode");
    }
    return mode == TransformMode::Blendable;
}

Vector3 PositionIn(TransformSpace space, const Transform& transform) {
    return IsLocal(space) ? transform.LocalPosition() : transform.Position();
}

void SetPositionIn(TransformSpace space, Transform& transform, Vector3 position) {
    if (IsLocal(space)) {
        transform.SetLocalPosition(position);
    } else {
        transform.SetPosition(position);
    }
}

Quaternion RotationIn(TransformSpace space, const Transform& transform) {
    return IsLocal(space) ? transform.LocalRotation() : transform.Rotation();
}

}
