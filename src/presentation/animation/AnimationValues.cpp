/*
 * Describes the fields of the animation values and computes the bound position, the one value
 * whose result is worked out here.
 */
#include "presentation/animation/AnimationValues.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ValueList, IValue) {
    FIELD(Values);
}

DESCRIBE(Vector3Bound, IVector3Value) {
    FIELD(Binding);
}

DESCRIBE(Vector3BoundPosition, Vector3Bound) {
    FIELD(Offset);
}

DESCRIBE(AnimationFloatParameter, IFloatValue) {
    FIELD(BoundValue).Optional();
}

Vector3 Vector3BoundPosition::Get() {
    const std::vector<Handle<Transform>> targets = Binding.Resolve();
    // The empty case is tested first because front needs an element. For an unrotated, unscaled
    // target at (10, 0, 0), an Offset of (1, 2, 0) gives (11, 2, 0).
    return targets.empty() ? Vector3::Zero : targets.front()->TransformPoint(Evaluate(Offset));
}

}
