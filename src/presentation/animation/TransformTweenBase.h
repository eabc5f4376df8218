#pragma once

#include "presentation/animation/TransformSpace.h"
#include "presentation/animation/TweenBase.h"

namespace game {

/// What the clips that move, turn and scale a transform have in common.
class TransformTweenBase : public TweenBase {
public:
    TransformMode Mode = TransformMode::NonBlendable;
    OffsetMode OffsetType = OffsetMode::Absolute;
    NoiseSettings Noise;
    Ref<IVector3Value> NoiseAmplitude = Constant(Vector3::One);
    Vector2 NoiseMaximumTime = {0.25f, 0.75f};  ///< The shares of the run between which the noise is at its full.
    int Vibrato = 10;                           ///< Swings a second of a shake or a punch.
    float Randomness = 90.0f;                   ///< Of a shake, in degrees.
    float Elasticity = 1.0f;                    ///< Of a punch.

    Ref<Tween> ConstructTween(Component& target) final;

private:
    virtual Ref<Tween> Animate(Transform& target) = 0;
};

}
