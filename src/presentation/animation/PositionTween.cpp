/*
 * Turns the settings of a position clip into one tween for one transform. Animate evaluates the
 * end point and picks the kind; straight, noisy and curved moves go on to helpers, while plain
 * noise, shakes and punches are made on the spot. Each helper then chooses between the local and
 * the world variant of a tween function by Space. The values are evaluated while the tween is
 * built, so each target gets its own reading of them.
 */
#include "presentation/animation/PositionTween.h"

#include "core/math/BezierTweens.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/TransformTweens.h"
#include "presentation/animation/OutOfRange.h"

namespace game {

DESCRIBE_ENUM(PositionTween::TweenType, LinearMove, LinearMoveWithNoise, LinearMoveWithNormalNoise, BezierMove,
              BezierMoveWithNoise, BezierMoveWithNormalNoise, Noise, Shake, Punch);

DESCRIBE(PositionTween, TransformTweenBase) {
    FIELD(Type);
    FIELD(Space);
    FIELD(Translate);
    FIELD(OutGradient);
    FIELD(InGradient);
    FIELD(NormalNoiseAmplitude);
    FIELD(NoiseProjectionAxis);
}

// A blendable move counts here too: its Translate is already a change to add, so adding the
// present position as well would count that position twice.
bool PositionTween::NoMoveType() const {
    return Type == TweenType::Noise || Type == TweenType::Shake || Type == TweenType::Punch ||
           Mode == TransformMode::Blendable;
}

Ref<Tween> PositionTween::Animate(Transform& target) {
    // NoMoveType is asked first, so OffsetType isn't even checked for its range where it has no
    // meaning.
    const bool relative = !NoMoveType() && IsRelative(OffsetType);
    const Vector3 translate = Evaluate(Translate);
    switch (Type) {
    case TweenType::LinearMove:
        // A relative move from (1, 0, 0) with a Translate of (2, 0, 0) ends at (3, 0, 0). Position
        // and end must be in the same Space, as MoveStraight reads the end in that one. A
        // blendable move passes (2, 0, 0) on unchanged.
        return MoveStraight(target, relative ? PositionIn(Space, target) + translate : translate);
    case TweenType::LinearMoveWithNoise:
    case TweenType::LinearMoveWithNormalNoise:
        return MoveWithNoise(target, translate);
    case TweenType::BezierMove:
    case TweenType::BezierMoveWithNoise:
    case TweenType::BezierMoveWithNormalNoise:
        return MoveAlongCurve(target, translate);
    case TweenType::Noise: {
        const auto wobble = IsLocal(Space) ? NoiseUtils::DOLocalPositionNoise : NoiseUtils::DOPositionNoise;
        const NoiseSampler noise(Noise);
        return wobble(target, noise, Evaluate(NoiseAmplitude), ResolvedDuration, WindowIfFinite(NoiseMaximumTime));
    }
    case TweenType::Shake:
        return Tweens::ShakePosition(target, translate, ResolvedDuration, Vibrato, Randomness);
    case TweenType::Punch:
        return Tweens::PunchPosition(target, translate, ResolvedDuration, Vibrato, Elasticity);
    }
    // Reached only when Type holds a number outside its enumeration, since each case above
    // returns.
    ThrowOutOfRange("Type");
}

Ref<Tween> PositionTween::MoveStraight(Transform& target, Vector3 end) const {
    // Both choices go through helpers that throw for a number outside the enumeration, so a bad
    // Mode or Space stops here instead of falling back to a default.
    if (IsBlendable(Mode)) {
        return (IsLocal(Space) ? Tweens::BlendLocalMove : Tweens::BlendMove)(target, end, ResolvedDuration);
    }
    return (IsLocal(Space) ? Tweens::LocalMove : Tweens::Move)(target, end, ResolvedDuration);
}

Ref<Tween> PositionTween::MoveWithNoise(Transform& target, Vector3 end) const {
    const NoiseSampler noise(Noise);
    // The window applies to an endless clip as well here, unlike for plain Noise, where
    // WindowIfFinite leaves it out.
    const NoiseWindow window{NoiseMaximumTime.X, NoiseMaximumTime.Y};
    if (Type == TweenType::LinearMoveWithNoise) {
        const auto move = IsLocal(Space) ? NoiseUtils::DOLocalMoveWithNoise : NoiseUtils::DOMoveWithNoise;
        return move(target, end, noise, Evaluate(NoiseAmplitude), ResolvedDuration, window);
    }
    const auto move = IsLocal(Space) ? NoiseUtils::DOLocalMoveWithNormalNoise : NoiseUtils::DOMoveWithNormalNoise;
    // Normal noise takes a single number as its strength and an axis to go with it, in place of
    // the vector NoiseAmplitude.
    const float amplitude = Evaluate(NormalNoiseAmplitude);
    return move(target, end, noise, amplitude, Evaluate(NoiseProjectionAxis), ResolvedDuration, window);
}

Ref<Tween> PositionTween::MoveAlongCurve(Transform& target, Vector3 end) const {
    const bool local = IsLocal(Space);
    const Vector3 out = Evaluate(OutGradient);
    const Vector3 in = Evaluate(InGradient);
    // Handled first because the plain curve needs neither the sampler nor the window.
    if (Type == TweenType::BezierMove) {
        return (local ? GeomUtil::DOLocalBezierSegment : GeomUtil::DOBezierSegment)(target, end, ResolvedDuration, out,
                                                                                    in);
    }
    const NoiseSampler noise(Noise);
    const NoiseWindow window{NoiseMaximumTime.X, NoiseMaximumTime.Y};
    if (Type == TweenType::BezierMoveWithNoise) {
        const auto move = local ? NoiseUtils::DOLocalBezierSegmentWithNoise : NoiseUtils::DOBezierSegmentWithNoise;
        // The curve functions take the duration straight after the end point; those in
        // MoveWithNoise take it after the amplitude. Keep the two orders apart when copying a
        // call.
        return move(target, end, ResolvedDuration, out, in, noise, Evaluate(NoiseAmplitude), window);
    }
    const auto move =
        local ? NoiseUtils::DOLocalBezierSegmentWithNormalNoise : NoiseUtils::DOBezierSegmentWithNormalNoise;
    const float amplitude = Evaluate(NormalNoiseAmplitude);
    return move(target, end, ResolvedDuration, out, in, noise, amplitude, Evaluate(NoiseProjectionAxis), window);
}

}
