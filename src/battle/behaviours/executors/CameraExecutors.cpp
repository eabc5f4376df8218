/*
 * Drives cameras from executors: a preview flight, a change of priority and a shake. The flight
 * moves and zooms on two clocks with separate delays, updating the track position and the lens
 * once a frame. It raises its camera's priority for the flight and lowers it at the end if asked
 * to, while the other two act once and finish.
 */
#include "battle/behaviours/executors/CameraExecutors.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/BattleCamera.h"
#include "engine/camera/DollyFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace game {

namespace {

constexpr int PreviewPriority = 100;

/// From 0 to 1 over the duration. Without a duration it jumps when the clock reaches 0.
float Progress(float clock, float duration) {
    if (duration <= 0.0f) {
        return clock < 0.0f ? 0.0f : 1.0f;
    }
    // During a delay the clock is negative and clamps to 0. With a delay of 2 and a duration of 4,
    // 1 second in gives 0 and 4 seconds in gives 0.5.
    return Math::Clamp01(clock / duration);
}

}

DESCRIBE(CameraPreviewExecutor, ExecutorBase) {
    FIELD(PreviewCamera);
    FIELD(StartSize);
    FIELD(BeforeMoveTime);
    FIELD(BeforeZoomTime);
    FIELD(PositionCurve);
    FIELD(SizeCurve);
    FIELD(MoveTime);
    FIELD(ZoomTime);
    FIELD(FollowHeroWhenEnd);
}

DESCRIBE(CameraPreviewSetPriorityExecutor, ExecutorBase) {
    FIELD(Priority);
    FIELD(PreviewCamera);
}

DESCRIBE(CameraShakeExecutor, ExecutorBase, CameraShakeSettings) {}

Routine CameraPreviewExecutor::Activate(Ref<IExecutorContext> context) {
    const Handle<BattleCamera> battleCamera = Battle::Active->BattleCamera;
    // Zooming to the follow camera's size avoids a jump when the view passes to it. Without a
    // battle camera the preview camera's own size is used, so it must be read before the lens is
    // changed below.
    const float endSize = (battleCamera ? battleCamera->FollowCamera : PreviewCamera)->Lens.OrthographicSize;
    const float startSize = StartSize > 0.0f ? StartSize : endSize;
    const float zoomTime = ZoomTime > 0.0f ? ZoomTime : MoveTime;
    // The longer of the two tracks decides: a move of 1 + 4 and a zoom of 2 + 5 take 7 seconds.
    const float totalTime = std::max(BeforeMoveTime + MoveTime, BeforeZoomTime + zoomTime);

    const Handle<DollyFollower> dolly = PreviewCamera->GetComponent<DollyFollower>();
    // Track position and lens are set before the priority, so the camera is at its start when it
    // takes the view.
    dolly->PathPosition = 0.0f;
    PreviewCamera->Lens.OrthographicSize = startSize;
    PreviewCamera->Priority = PreviewPriority;
    for (float elapsed = 0.0f; elapsed < totalTime; elapsed += Time::Delta()) {
        dolly->PathPosition = PositionCurve.Evaluate(Progress(elapsed - BeforeMoveTime, MoveTime));
        const float zoom = SizeCurve.Evaluate(Progress(elapsed - BeforeZoomTime, zoomTime));
        PreviewCamera->Lens.OrthographicSize = Math::Lerp(startSize, endSize, zoom);
        co_yield NextFrame;
    }
    if (FollowHeroWhenEnd) {
        PreviewCamera->Priority = 0;
    }
}

Routine CameraPreviewSetPriorityExecutor::Activate(Ref<IExecutorContext> context) {
    PreviewCamera->Priority = Priority;
    co_return;
}

Routine CameraShakeExecutor::Activate(Ref<IExecutorContext> context) {
    Shake();
    co_return;
}

}
