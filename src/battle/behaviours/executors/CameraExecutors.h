#pragma once

#include "battle/behaviours/executors/IExecutor.h"
#include "battle/behaviours/vocabulary/CameraShakeSettings.h"
#include "engine/math/Curve.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// Flies a camera along its track over the level while it zooms to the battle's size. Times are seconds.
class CameraPreviewExecutor final : public ExecutorBase {
public:
    Handle<VirtualCamera> PreviewCamera;  ///< With a DollyFollower.
    float StartSize = 0.0f;               ///< 0: no zoom.
    float BeforeMoveTime = 0.0f;
    float BeforeZoomTime = 0.0f;
    Curve PositionCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Curve SizeCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float MoveTime = 0.0f;
    float ZoomTime = 0.0f;          ///< 0: as MoveTime.
    bool FollowHeroWhenEnd = true;  ///< Off: the preview camera keeps the view.

    Routine Activate(Ref<IExecutorContext> context) override;
};

/// Gives the view to a camera of the level, or takes it away.
class CameraPreviewSetPriorityExecutor final : public ExecutorBase {
public:
    int Priority = 0;
    Handle<VirtualCamera> PreviewCamera;

    Routine Activate(Ref<IExecutorContext> context) override;
};

/// Shakes the battle's camera. It does not wait for the shake.
class CameraShakeExecutor final : public ExecutorBase, public CameraShakeSettings {
public:
    Routine Activate(Ref<IExecutorContext> context) override;
};

}
