#pragma once

#include "core/math/NoiseUtils.h"
#include "presentation/animation/Clip.h"

namespace game {

/// A clip that makes one tween for each target.
class TweenBase : public Clip {
public:
    /// Whether the end value is taken as it stands or added to the target's present one.
    enum class OffsetMode { Absolute, Relative };

    engine::Ease Ease = engine::Ease::Linear;
    float Amplitude = Easing::DefaultAmplitude;  ///< For the elastic eases only, as is Period.
    float Period = 0.0f;
    bool FromTween = false;  ///< The target jumps to the end value and goes back to the one it had.

    Ref<Tween> GetTween(Component& target, EndlessTweens& endless) override;
    /// Empty when the target has nothing for this kind to animate.
    virtual Ref<Tween> ConstructTween(Component& target) = 0;
    bool IsEaseElastic() const { return IsElastic(Ease); }

protected:
    /// Throws for a value outside the enumeration.
    static bool IsRelative(OffsetMode mode);
    /// None for an endless clip, whose noise never fades.
    NoiseUtils::Window WindowIfFinite(Vector2 noiseMaximumTime) const;
};

/// Gives the tween the ease; only the elastic ones take the amplitude and the period.
void ApplyEase(Tween& tween, Ease ease, float amplitude, float period);

}
