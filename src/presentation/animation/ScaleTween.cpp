/*
 * Turns the settings of a scale clip into one tween for one transform. Scale is read once per
 * target and serves as an end value for ScaleTo and as a strength for Punch and Shake; Noise uses
 * its own amplitude instead. All of them work on the local scale.
 */
#include "presentation/animation/ScaleTween.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Layout.h"
#include "presentation/animation/OutOfRange.h"

namespace game {

DESCRIBE_ENUM(ScaleTween::TweenType, ScaleTo, Noise, Punch, Shake);

DESCRIBE(ScaleTween, TransformTweenBase) {
    FIELD(Type);
    FIELD(Scale);
}

Ref<Tween> ScaleTween::Animate(Transform& target) {
    const Vector3 scale = Evaluate(Scale);
    switch (Type) {
    case TweenType::ScaleTo:
        // The offset is added, not multiplied: a Scale of 0.5 on each axis takes a target at 1 to
        // 1.5.
        return ScaleTo(target, OffsetType == OffsetMode::Relative ? scale + target.LocalScale() : scale);
    case TweenType::Noise: {
        const NoiseSampler noise(Noise);
        return NoiseUtils::DOScaleNoise(target, noise, Evaluate(NoiseAmplitude), ResolvedDuration,
                                        WindowIfFinite(NoiseMaximumTime));
    }
    case TweenType::Punch:
        return Tweens::PunchScale(target, scale, ResolvedDuration, Vibrato, Elasticity);
    case TweenType::Shake:
        return Tweens::ShakeScale(target, scale, ResolvedDuration, Vibrato, Randomness);
    }
    ThrowOutOfRange("Type");
}

Ref<Tween> ScaleTween::ScaleTo(Transform& target, Vector3 scale) const {
    if (IsBlendable(Mode)) {
        return Tweens::BlendScale(target, scale, ResolvedDuration);
    }
    const Ref<Tween> tween = Tweens::Scale(target, scale, ResolvedDuration);
    // For a target that is a RectTransform, each update of the tween marks its layout dirty. The
    // callback holds a handle to the target, and a plain Transform gets no callback.
    if (const Handle<RectTransform> rect = Cast<RectTransform>(&target)) {
        tween->OnUpdate([rect] { Layout::MarkDirty(*rect); });
    }
    return tween;
}

}
