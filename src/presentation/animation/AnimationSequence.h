#pragma once

#include "engine/scene/CallList.h"
#include "presentation/animation/ObservableValue.h"
#include "presentation/animation/TimelinePreset.h"

namespace game {

class ValueClip;
class VariablesScope;

/// A timeline of clips and its current run. The finite clips become one tween sequence; the endless ones run beside it.
class AnimationSequence final : public virtual Object {
public:
    enum class EndActionType { None, Disable, Destroy, Event };

    Handle<SceneObject> Target;
    bool ManualUpdate = false;
    Ref<FloatObservableValue> ManualTime;  ///< Of a run by hand: set it to show that second.
    Ref<VariablesScope> Parameters;
    EndActionType EndAction = EndActionType::None;
    CallList CompleteEvent;  ///< For the end action Event.
    Callback CompleteAction;
    bool IndependentUpdate = false;            ///< The finite clips ignore the game's time scale.
    Ref<game::TimelinePreset> TimelinePreset;  ///< Replaces Timeline.
    std::vector<Ref<Clip>> Timeline;
    Ref<game::Bindings> Bindings;
    Ref<Sequence> Animation;  ///< Empty before the first run, and when every clip is endless.
    EndlessTweens InfiniteTweeners;
    std::vector<Ref<ValueClip>> ValueClips;

    AnimationSequence();

    const std::vector<Ref<Clip>>& GetClips() const;
    bool IsEmpty() const { return GetClips().empty(); }
    bool IsInfinite() const;

    /// Finds the clips' targets. Start must follow before another sequence binds.
    void Bind(Handle<SceneObject> target);
    /// A run that is still going is first completed, end action included. An empty timeline changes nothing.
    void Start(bool manualOverride = false);
    void InitAnimation();
    /// Endless tweens are never completed.
    void Kill(bool complete = false);
    bool IsActive() const;

    float TimeScale() const;
    void SetTimeScale(float scale);
    /// Shows that second of the finite clips, and stays there.
    void GoTo(float seconds);
    void ManualUpdateInfiniteTweens();
    const EndlessTweens& InfiniteClips() const { return InfiniteTweeners; }

    void OnCompleteSequence();
    /// Replaces the named bindings with an empty one for each name that the preset asks for.
    void OnPresetChanged();

private:
    void RunByHand();
    void EndWithTarget();
};

}
