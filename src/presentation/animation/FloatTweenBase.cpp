/*
 * Builds the tween of a clip that drives one number, through the getter and setter handed in. To
 * is evaluated once, before the kind is chosen, so later changes to that value don't move the end
 * of a tween already built.
 */
#include "presentation/animation/FloatTweenBase.h"

#include "core/math/TweenNoise.h"
#include "engine/reflect/Describe.h"
#include "presentation/animation/OutOfRange.h"

namespace game {

DESCRIBE_ENUM(FloatTween::TweenType, BlendTo, Noise);

DESCRIBE(FloatTween, TweenBase) {
    FIELD(Type);
    FIELD(OffsetType);
    FIELD(Noise);
    FIELD(NoiseAmplitude);
    FIELD(NoiseMaximumTime);
    FIELD(To);
}

Ref<Tween> FloatTween::Drive(const Tweens::Getter<float>& getter, const Tweens::Setter<float>& setter) const {
    const float end = Evaluate(To);
    switch (Type) {
    case TweenType::BlendTo:
        // A relative end is worked out here from the present number: with To at 2 and the number
        // at 5, the tween ends at 7.
        return Tweens::To(getter, setter, OffsetType == OffsetMode::Relative ? end + getter() : end, ResolvedDuration);
    case TweenType::Noise: {
        const NoiseSampler noise(Noise);
        return TweenNoise::Noise(getter, setter, noise, Evaluate(NoiseAmplitude), ResolvedDuration,
                                 WindowIfFinite(NoiseMaximumTime));
    }
    }
    ThrowOutOfRange("Type");
}

}
