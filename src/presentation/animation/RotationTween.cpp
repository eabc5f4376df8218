/*
 * Turns the settings of a rotation clip into one tween for one transform. Animate evaluates
 * Rotation, adds the present angles when the offset is relative, and picks the kind. The two
 * RotateTo overloads differ in what they aim at: one takes angles and can count whole turns, the
 * other takes an orientation. For a relative local RotateTo, building the tween already writes to
 * the target.
 */
#include "presentation/animation/RotationTween.h"

#include "engine/reflect/Describe.h"
#include "presentation/animation/OutOfRange.h"

namespace game {

DESCRIBE_ENUM(RotationTween::TweenType, RotateTo, RotateToQuaternion, LookAt, Noise, Punch, Shake);

DESCRIBE(RotationTween, TransformTweenBase) {
    FIELD(Type);
    FIELD(Space);
    FIELD(RotateMode);
    FIELD(AxisConstraint);
    FIELD(UpDirection);
    FIELD(Rotation);
}

// Animate asks this before it looks at OffsetType, so for these kinds Rotation stays a bare
// strength and a bad OffsetType isn't noticed.
bool RotationTween::NoRotateType() const {
    return Type == TweenType::Noise || Type == TweenType::Punch || Type == TweenType::Shake;
}

Ref<Tween> RotationTween::Animate(Transform& target) {
    Vector3 angles = Evaluate(Rotation);
    if (!NoRotateType() && IsRelative(OffsetType)) {
        const Vector3 present = RotationIn(Space, target).Euler();
        // With the target at 90 degrees about Y and a Rotation of 45 about Y, the end is 135. The
        // sum is made axis by axis, not by multiplying rotations.
        angles += present;
        // A tween of the angles starts from them as they were last set; -10 would go to 350 by a whole extra turn.
        if (Type == TweenType::RotateTo && IsLocal(Space)) {
            target.SetLocalEulerAngles(present);
        }
    }
    switch (Type) {
    case TweenType::RotateTo:
        return RotateTo(target, angles);
    case TweenType::RotateToQuaternion:
        // Whole turns are lost in the conversion: 370 degrees about an axis gives the same
        // orientation as 10.
        return RotateTo(target, Quaternion::FromEuler(angles));
    case TweenType::LookAt:
        return Tweens::LookAt(target, angles, ResolvedDuration, AxisConstraint, Evaluate(UpDirection));
    case TweenType::Noise: {
        const auto wobble = IsLocal(Space) ? NoiseUtils::DOLocalRotationNoise : NoiseUtils::DORotationNoise;
        const NoiseSampler noise(Noise);
        return wobble(target, noise, Evaluate(NoiseAmplitude), ResolvedDuration, WindowIfFinite(NoiseMaximumTime));
    }
    case TweenType::Punch:
        return Tweens::PunchRotation(target, angles, ResolvedDuration, Vibrato, Elasticity);
    case TweenType::Shake:
        return Tweens::ShakeRotation(target, angles, ResolvedDuration, Vibrato, Randomness);
    }
    ThrowOutOfRange("Type");
}

// Mode is looked at first: blendable and plain tweens each have a local and a world variant, and
// all four take RotateMode.
Ref<Tween> RotationTween::RotateTo(Transform& target, Vector3 angles) const {
    if (IsBlendable(Mode)) {
        return (IsLocal(Space) ? Tweens::BlendLocalRotate : Tweens::BlendRotate)(target, angles, ResolvedDuration,
                                                                                 RotateMode);
    }
    if (IsLocal(Space)) {
        return Tweens::LocalRotate(target, angles, ResolvedDuration, RotateMode);
    }
    return Tweens::Rotate(target, angles, ResolvedDuration, RotateMode);
}

// Neither Mode nor RotateMode has a say here, so a RotateToQuaternion clip turns the same way
// whatever they hold.
Ref<Tween> RotationTween::RotateTo(Transform& target, Quaternion rotation) const {
    if (IsLocal(Space)) {
        return Tweens::LocalRotate(target, rotation, ResolvedDuration);
    }
    return Tweens::Rotate(target, rotation, ResolvedDuration);
}

}
