#pragma once

#include "presentation/animation/TransformTweenBase.h"

namespace game {

/// Moves its targets. Only a LinearMove can be relative or blendable.
class PositionTween final : public TransformTweenBase {
public:
    enum class TweenType {
        LinearMove,
        LinearMoveWithNoise,
        LinearMoveWithNormalNoise,
        BezierMove,
        BezierMoveWithNoise,
        BezierMoveWithNormalNoise,
        Noise,
        Shake,
        Punch
    };

    TweenType Type = TweenType::LinearMove;
    TransformSpace Space = TransformSpace::World;
    Ref<IVector3Value> Translate = Constant(Vector3::Zero);  ///< The end point, or the strength of a shake or a punch.
    Ref<IVector3Value> OutGradient = Constant(Vector3::Zero);
    Ref<IVector3Value> InGradient = Constant(Vector3::Zero);
    Ref<IFloatValue> NormalNoiseAmplitude = Constant(1.0f);
    Ref<IVector3Value> NoiseProjectionAxis = Constant(Vector3::Forward);

    /// Whether OffsetType means nothing with these settings.
    bool NoMoveType() const;

private:
    Ref<Tween> Animate(Transform& target) override;
    Ref<Tween> MoveStraight(Transform& target, Vector3 end) const;
    Ref<Tween> MoveWithNoise(Transform& target, Vector3 end) const;
    Ref<Tween> MoveAlongCurve(Transform& target, Vector3 end) const;
};

}
