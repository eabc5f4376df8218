#pragma once

#include "core/values/IValue.h"
#include "engine/tween/Sequence.h"
#include "presentation/animation/Bindings.h"

namespace game {

enum class ClipAddMode { Append, AppendWithOffset, Prepend, Insert, InsertWithOffset, Join };

/// The tweens of endless clips, which run beside the sequence.
using EndlessTweens = std::vector<Ref<Tween>>;

/// One entry of a timeline. When its sequence starts it adds something for each of its targets.
/// Wherever a tween sequence is passed, it is empty for a timeline whose clips are all endless.
class Clip : public virtual Object {
public:
    enum class DurationSetType {
        Set,
        UseSequenceDuration,
        UseSequenceDurationDividedByLoops,
        UsePreviousDuration,
        UsePreviousDurationDividedByLoops
    };

    game::Binding Binding;
    Handle<SceneObject> Owner;
    std::vector<Handle<Component>> Targets;
    ClipAddMode AddMode = ClipAddMode::Append;
    float StartPosition = 0.0f;  ///< Seconds, for the two insert modes.
    float Offset = 0.0f;         ///< Seconds: the shift of AppendWithOffset, and the stagger between targets.
    DurationSetType DurationType = DurationSetType::Set;
    Ref<IFloatValue> Duration = Constant(1.0f);
    float ResolvedDuration = 1.0f;
    int Loops = 1;  ///< -1 makes the clip endless.
    engine::LoopType LoopType = engine::LoopType::Restart;

    /// The targets are resolved against the BindingContext, not against this owner.
    virtual void Bind(Handle<SceneObject> owner);
    virtual bool IsInfinite() const { return Loops == Tween::Endless; }
    /// Returns what the next clip gets as the previous duration.
    virtual float AddToSequence(const Ref<Sequence>& sequence, EndlessTweens& endless, float previous);
    /// Empty when there is nothing to animate.
    virtual Ref<Tween> GetTween(Component& target, EndlessTweens& endless) { return {}; }
    /// Whether an authoring tool should hide these settings, as they mean nothing to this kind.
    virtual bool HideBinding() const { return false; }
    virtual bool HideDuration() const { return false; }
    /// The clip itself; for a composite, all that is below it instead.
    virtual std::vector<Ref<Clip>> AllClips() { return {this}; }

    void RebindToOwner();
    void ResolveDuration(const Ref<Sequence>& sequence, float previous);
    void AddTween(const Ref<Tween>& tween, const Ref<Sequence>& sequence, EndlessTweens& endless, float stagger) const;
    /// ResolvedDuration for all the loops of a finite clip, or one of an endless clip.
    float ResolvedTotalDuration() const;

protected:
    Clip() = default;

private:
    float EndlessDelay(const Ref<Sequence>& sequence, float staggeredStart) const;
    void Place(const Ref<Tween>& tween, Sequence& sequence, float staggeredStart) const;
};

}
