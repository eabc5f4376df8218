/*
 * Turns a list of clips into a run and ends it. Bind sets the target and the shared context, then
 * Start clears away the old run, lets each clip add itself to the tween sequence or to the endless
 * list, and sets the update mode, the completion handler and the link to the target. Kill handles
 * both halves of a run. Completion leads to OnCompleteSequence, which may start this very sequence
 * again, so several steps take local copies first.
 */
#include "presentation/animation/AnimationSequence.h"

#include "core/values/VariablesScope.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "presentation/animation/BindingContext.h"
#include "presentation/animation/OutOfRange.h"

namespace game {

DESCRIBE_ENUM(AnimationSequence::EndActionType, None, Disable, Destroy, Event);

DESCRIBE(AnimationSequence) {
    FIELD(ManualUpdate);
    FIELD(Parameters).Optional();
    FIELD(EndAction);
    FIELD(CompleteEvent);
    FIELD(IndependentUpdate);
    FIELD(TimelinePreset).Optional();
    FIELD(Timeline);
    FIELD(Bindings).Optional();
    // A text names a preset; any other value is taken as the timeline itself.
    type.Shorthand(
        [](const Json& value) { return Json::MakeObject({{value.IsText() ? "TimelinePreset" : "Timeline", value}}); });
}

AnimationSequence::AnimationSequence() : Parameters(New<VariablesScope>()), Bindings(New<game::Bindings>()) {}

const std::vector<Ref<Clip>>& AnimationSequence::GetClips() const {
    return TimelinePreset ? TimelinePreset->Timeline : Timeline;
}

bool AnimationSequence::IsInfinite() const {
    // Also true for an empty list, so Start tests IsEmpty before it relies on this.
    return std::ranges::all_of(GetClips(), [](const Ref<Clip>& clip) { return clip->IsInfinite(); });
}

void AnimationSequence::Bind(Handle<SceneObject> target) {
    Target = target;
    BindingContext::SetFromSequence(*this);
    for (const Ref<Clip>& clip : GetClips()) {
        clip->Bind(target);
    }
}

void AnimationSequence::Start(bool manualOverride) {
    if (IsEmpty()) {
        return;
    }
    InitAnimation();
    float previous = 0.0f;
    for (const Ref<Clip>& clip : GetClips()) {
        // What one clip returns is passed to the next, so the clips must be added in list order.
        previous = clip->AddToSequence(Animation, InfiniteTweeners, previous);
    }
    if (IndependentUpdate && Animation) {
        Animation->SetUpdate(TweenUpdate::Normal, true);
    }
    if (manualOverride || ManualUpdate) {
        // Comes after the IndependentUpdate step, so that the manual mode is the one set last.
        RunByHand();
    }
    if (Animation) {
        // The handler holds a reference to this sequence, which keeps it alive until the run has
        // completed even if its player lets go of it. With endless clips alone there is no run to
        // complete, and no end action follows.
        Animation->OnComplete([self = Ref<AnimationSequence>(this)] { self->OnCompleteSequence(); });
    }
    EndWithTarget();
}

void AnimationSequence::InitAnimation() {
    // Read before the kills, which end the run it asks about.
    const bool wasRunning = Tweens::IsActive(Animation);
    Kill(true);
    // Completing may have started this sequence again, or bound another, or the clips of a shared preset.
    Kill(false);
    // The completed run's end action may have bound another sequence and so replaced the context
    // that the caller's Bind had set. If nothing was running, that Bind still holds.
    if (wasRunning && Target) {
        Bind(Target);
    }
    Animation = IsInfinite() ? nullptr : Tweens::MakeSequence();
}

void AnimationSequence::Kill(bool complete) {
    // Taken first, so that a run which the completion starts keeps its own.
    const EndlessTweens endless = std::exchange(InfiniteTweeners, {});
    // The local reference keeps the run alive while it completes, since its end action may put a
    // new run into Animation.
    if (const Ref<Sequence> run = Animation) {
        run->Kill(complete);
    }
    for (const Ref<Tween>& tween : endless) {
        if (tween) {
            tween->Kill();
        }
    }
}

bool AnimationSequence::IsActive() const {
    // Endless tweens count from Start until Kill takes them off the list.
    return Tweens::IsActive(Animation) || !InfiniteTweeners.empty();
}

float AnimationSequence::TimeScale() const {
    return Animation ? Animation->TimeScale() : 1.0f;
}

void AnimationSequence::SetTimeScale(float scale) {
    if (Animation && !IsInfinite()) {
        Animation->SetTimeScale(scale);
    }
    for (const Ref<Tween>& tween : InfiniteTweeners) {
        tween->SetTimeScale(scale);
    }
}

void AnimationSequence::GoTo(float seconds) {
    if (Animation) {
        Animation->GoTo(seconds);
    }
}

void AnimationSequence::ManualUpdateInfiniteTweens() {
    // Goes by index and reads the size again each time, because an update that changes the list
    // would invalidate an iterator.
    for (size_t index = 0; index < InfiniteTweeners.size(); ++index) {
        InfiniteTweeners[index]->ManualUpdate(Time::Delta(), Time::UnscaledDelta());
    }
}

void AnimationSequence::OnCompleteSequence() {
    // A copy is called, so the action may replace or clear CompleteAction while it runs. It comes
    // before the end action, which may disable or destroy the target.
    if (const Callback action = CompleteAction) {
        action();
    }
    switch (EndAction) {
    case EndActionType::None:
        return;
    case EndActionType::Disable:
        if (Target) {
            Target->SetActive(false);
        }
        return;
    case EndActionType::Destroy:
        return Destroy(Target);
    case EndActionType::Event:
        return CompleteEvent.Invoke();
    }
    // Reached only when EndAction holds a number outside the enum.
    ThrowOutOfRange("EndAction");
}

void AnimationSequence::OnPresetChanged() {
    if (!TimelinePreset) {
        return;
    }
    // Targets already bound are dropped, even for names that the new preset shares with the old
    // one. Without a preset the bindings stay as they were.
    Bindings->BindingsContainer.clear();
    for (const std::string& name : TimelinePreset->GetBindingNames()) {
        Bindings->BindingsContainer.push_back({name, {}});
    }
}

void AnimationSequence::RunByHand() {
    if (Animation) {
        Animation->SetUpdate(TweenUpdate::Manual);
    }
    // Each run by hand gets a new value, so code must fetch ManualTime after Start; one kept from
    // an earlier run is no longer this sequence's. Setting it to 1.5 calls GoTo with 1.5.
    ManualTime = New<FloatObservableValue>();
    ManualTime->OnChanged.Add(this, &AnimationSequence::GoTo);
}

/// A run that no player stops, such as that of a preset, must not outlive its object.
void AnimationSequence::EndWithTarget() {
    if (Animation) {
        Animation->SetLink(Target);
    }
    for (const Ref<Tween>& tween : InfiniteTweeners) {
        tween->SetLink(Target);
    }
}

}
