#pragma once

#include "engine/tween/TransformTweens.h"
#include "presentation/animation/TransformTweenBase.h"

namespace game {

/// Turns its targets.
class RotationTween final : public TransformTweenBase {
public:
    enum class TweenType { RotateTo, RotateToQuaternion, LookAt, Noise, Punch, Shake };

    TweenType Type = TweenType::RotateTo;
    TransformSpace Space = TransformSpace::Local;
    engine::RotateMode RotateMode = engine::RotateMode::FastBeyond360;
    engine::AxisConstraint AxisConstraint = engine::AxisConstraint::None;
    Ref<IVector3Value> UpDirection = Constant(Vector3::Up);
    Ref<IVector3Value> Rotation = Constant(Vector3::Zero);  ///< Degrees; for LookAt, a point in the world.

    /// Whether OffsetType means nothing with these settings.
    bool NoRotateType() const;

private:
    Ref<Tween> Animate(Transform& target) override;
    Ref<Tween> RotateTo(Transform& target, Vector3 angles) const;
    Ref<Tween> RotateTo(Transform& target, Quaternion rotation) const;
};

}
