/*
 * Finishes the tweens that derived clips construct: GetTween asks ConstructTween for one, then
 * gives it the loops, the ease and, if wanted, the reversed start.
 */
#include "presentation/animation/TweenBase.h"

#include "engine/reflect/Describe.h"
#include "presentation/animation/OutOfRange.h"

namespace game {

DESCRIBE_ENUM(TweenBase::OffsetMode, Absolute, Relative);

DESCRIBE(TweenBase, Clip) {
    FIELD(Ease);
    FIELD(Amplitude);
    FIELD(Period);
    FIELD(FromTween);
}

Ref<Tween> TweenBase::GetTween(Component& target, EndlessTweens&) {
    const Ref<Tween> tween = ConstructTween(target);
    // No tween is an ordinary outcome, for a target with nothing to animate, and must be caught
    // before the settings below are applied.
    if (!tween) {
        return {};
    }
    tween->SetLoops(Loops, LoopType);
    ApplyEase(*tween, Ease, Amplitude, Period);
    return FromTween ? tween->From() : tween;
}

bool TweenBase::IsRelative(OffsetMode mode) {
    if (mode != OffsetMode::Absolute && mode != OffsetMode::Relative) {
        ThrowOutOfRange("OffsetType");
    }
    return mode == OffsetMode::Relative;
}

NoiseUtils::Window TweenBase::WindowIfFinite(Vector2 noiseMaximumTime) const {
    // A finite clip with (0.25, 0.75) that runs 4 seconds has its noise at the full from second 1
    // to second 3.
    return IsInfinite() ? NoiseUtils::Window() : NoiseWindow{noiseMaximumTime.X, noiseMaximumTime.Y};
}

void ApplyEase(Tween& tween, Ease ease, float amplitude, float period) {
    if (IsElastic(ease)) {
        tween.SetEase(ease, amplitude, period);
    } else {
        tween.SetEase(ease);
    }
}

}
