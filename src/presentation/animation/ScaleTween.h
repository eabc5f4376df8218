#pragma once

#include "presentation/animation/TransformTweenBase.h"

namespace game {

/// Scales its targets.
class ScaleTween final : public TransformTweenBase {
public:
    enum class TweenType { ScaleTo, Noise, Punch, Shake };

    TweenType Type = TweenType::ScaleTo;
    Ref<IVector3Value> Scale = Constant(Vector3::Zero);  ///< The end scale, or the strength of a shake or a punch.

private:
    Ref<Tween> Animate(Transform& target) override;
    Ref<Tween> ScaleTo(Transform& target, Vector3 scale) const;
};

}
