/*
 * Hands a target on to the Animate of the derived clip, provided that it is a transform.
 */
#include "presentation/animation/TransformTweenBase.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(TransformTweenBase, TweenBase) {
    FIELD(Mode);
    FIELD(OffsetType);
    FIELD(Noise);
    FIELD(NoiseAmplitude);
    FIELD(NoiseMaximumTime);
    FIELD(Vibrato);
    FIELD(Randomness);
    FIELD(Elasticity);
}

Ref<Tween> TransformTweenBase::ConstructTween(Component& target) {
    Transform* transform = Cast<Transform>(&target);
    // For any other component the result is null, and GetTween then returns no tween.
    return transform ? Animate(*transform) : nullptr;
}

}
