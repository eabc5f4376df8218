/*
 * Animates one point as a chain of routines started on creation: Play runs Show, a pause and then
 * Fly, and destroys the scene object at the end. The routines are static and take a handle,
 * because the view can be destroyed while they wait; after each wait the handle is checked before
 * the view is touched again.
 */
#include "meta/grand_kickoff/PointEffectView.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(PointEffectView, Component) {
    FIELD(ScaleOnShowStart).Optional();
    FIELD(ScaleOnShowEnd).Optional();
    FIELD(DistanceOnShow).Optional();
    FIELD(ScaleOnFlyStart).Optional();
    FIELD(ScaleOnFlyEnd).Optional();
    FIELD(ShowTime).Optional();
    FIELD(PauseTime).Optional();
    FIELD(FlyTime).Optional();
}

namespace {

Vector3 Uniform(float scale) {
    return {scale, scale, scale};
}

}

float PointEffectView::Eased(float elapsed, float duration) {
    // A duration of zero or less counts as finished, which also avoids dividing by zero. Halfway,
    // 0.125 of 0.25 seconds gives progress 0.5, and the eased value is 0.5 too.
    const float progress = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    return Easing{.Kind = Ease::InOutSine}.Evaluate(progress);
}

void PointEffectView::WhenCreated() {
    StartRoutine(Play(this));
}

Routine PointEffectView::Play(Handle<PointEffectView> view) {
    co_yield Show(view);
    if (!view) {
        co_return;
    }
    // Both pauses are read once the burst has ended, so an extra pause set during the burst still
    // counts: 0.15 + 0.3 waits 0.45 seconds.
    co_yield WaitSeconds(view->PauseTime + view->AddPauseTime);
    if (!view) {
        co_return;
    }
    co_yield Fly(view);
    if (view) {
        view->GetTransform().SetLocalScale(Uniform(view->ScaleOnFlyEnd));
        Destroy(&view->GetSceneObject());
    }
}

/// Bursts out from where it was made, growing in.
Routine PointEffectView::Show(Handle<PointEffectView> view) {
    RectTransform& rect = view->GetRectTransform();
    const Vector2 direction = Random::InsideUnitCircle().Normalized();
    const Vector2 from = rect.AnchoredPosition();
    const Vector2 to = from + direction * view->DistanceOnShow.GetRandom();
    float elapsed = 0.0f;
    while (elapsed < view->ShowTime) {
        const float t = Eased(elapsed, view->ShowTime);
        rect.SetAnchoredPosition(Vector2::LerpUnclamped(from, to, t));
        view->GetTransform().SetLocalScale(Uniform(std::lerp(view->ScaleOnShowStart, view->ScaleOnShowEnd, t)));
        co_yield NextFrame;
        if (!view) {
            co_return;
        }
        elapsed += Time::Delta();
    }
    // The loop stops before the eased value is sure to have reached 1, so the exact end state is
    // set here.
    view->GetTransform().SetLocalScale(Uniform(view->ScaleOnShowEnd));
    rect.SetAnchoredPosition(to);
}

/// Flies from where it stands to the target, shrinking.
Routine PointEffectView::Fly(Handle<PointEffectView> view) {
    const Vector3 from = view->GetTransform().Position();
    float elapsed = 0.0f;
    while (elapsed < view->FlyTime) {
        const float t = Eased(elapsed, view->FlyTime);
        // The target is read anew each frame, so moving it in mid-flight bends the path, while the
        // start point stays fixed.
        view->GetTransform().SetPosition(from + (view->TargetPosition - from) * t);
        view->GetTransform().SetLocalScale(Uniform(std::lerp(view->ScaleOnFlyStart, view->ScaleOnFlyEnd, t)));
        co_yield NextFrame;
        if (!view) {
            co_return;
        }
        elapsed += Time::Delta();
    }
    view->GetTransform().SetPosition(view->TargetPosition);
}

}
