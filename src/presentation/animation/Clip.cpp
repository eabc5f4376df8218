/*
 * Puts a clip's tweens on a timeline. Bind finds the targets, then AddToSequence works out the
 * duration, builds the tween and places it, target by target. Finite tweens go into the sequence,
 * while endless ones go into a separate list with a delay that stands in for their place. The
 * duration passed from clip to clip lets a clip copy the length of the one before it.
 */
#include "presentation/animation/Clip.h"

#include "engine/reflect/Describe.h"
#include "presentation/animation/BindingContext.h"
#include "presentation/animation/OutOfRange.h"

namespace game {

DESCRIBE_ENUM(ClipAddMode, Append, AppendWithOffset, Prepend, Insert, InsertWithOffset, Join);
DESCRIBE_ENUM(Clip::DurationSetType, Set, UseSequenceDuration, UseSequenceDurationDividedByLoops, UsePreviousDuration,
              UsePreviousDurationDividedByLoops);

DESCRIBE(Clip) {
    FIELD(Binding);
    FIELD(AddMode);
    FIELD(StartPosition);
    FIELD(Offset);
    FIELD(DurationType);
    FIELD(Duration);
    FIELD(Loops);
    FIELD(LoopType);
    // A bare number in a list of clips is a pause: 0.5 becomes an Interval with that Duration.
    type.Shorthand([](const Json& value) {
        return value.IsNumber() ? Json::MakeObject({{"$type", "Interval"}, {"Duration", value}}) : Json();
    });
}

void Clip::Bind(Handle<SceneObject> owner) {
    Owner = owner;
    const std::vector<Handle<Transform>> transforms = Binding.Resolve();
    Targets.assign(transforms.begin(), transforms.end());
}

float Clip::AddToSequence(const Ref<Sequence>& sequence, EndlessTweens& endless, float previous) {
    float stagger = 0.0f;
    // Walks a copy, so Targets may be reassigned while tweens are being built.
    for (const Handle<Component>& target : std::vector(Targets)) {
        if (!target) {
            continue;
        }
        // Must precede GetTween, which may read ResolvedDuration. It is repeated per target
        // because the sequence and the previous duration change as tweens are added.
        ResolveDuration(sequence, previous);
        BindingContext::SetSelf(*target);
        AddTween(GetTween(*target, endless), sequence, endless, stagger);
        previous = ResolvedTotalDuration();
        stagger += Offset;
    }
    return previous;
}

// Needs a live Owner, so Bind must have run before.
void Clip::RebindToOwner() {
    Targets = {Owner->GetTransform()};
}

void Clip::ResolveDuration(const Ref<Sequence>& sequence, float previous) {
    const float soFar = sequence ? sequence->FullDuration() : 0.0f;
    // Zero loops count as one to avoid a division by zero. For example, a sequence of 6 seconds
    // divided by 3 loops gives 2 seconds per loop.
    const auto loops = static_cast<float>(Loops == 0 ? 1 : Loops);
    switch (DurationType) {
    case DurationSetType::Set:
        // Evaluated anew on each call, so a Duration that varies can differ between targets.
        ResolvedDuration = Evaluate(Duration);
        return;
    case DurationSetType::UseSequenceDuration:
        ResolvedDuration = soFar;
        return;
    case DurationSetType::UseSequenceDurationDividedByLoops:
        ResolvedDuration = soFar / loops;
        return;
    case DurationSetType::UsePreviousDuration:
        ResolvedDuration = previous;
        return;
    case DurationSetType::UsePreviousDurationDividedByLoops:
        ResolvedDuration = previous / loops;
        return;
    }
    ThrowOutOfRange("DurationType");
}

void Clip::AddTween(const Ref<Tween>& tween, const Ref<Sequence>& sequence, EndlessTweens& endless,
                    float stagger) const {
    if (!tween) {
        return;
    }
    // A negative Offset can't move the start before zero: StartPosition 1 with a stagger of -1.5
    // starts at 0.
    const float staggeredStart = std::max(StartPosition + stagger, 0.0f);
    if (IsInfinite()) {
        // An endless tween would leave the sequence without an end, so it runs beside it.
        endless.push_back(tween->SetDelay(EndlessDelay(sequence, staggeredStart)));
    } else if (sequence) {
        Place(tween, *sequence, staggeredStart);
    }
}

// Three loops of 0.5 seconds count as 1.5; an endless clip counts as a single loop.
float Clip::ResolvedTotalDuration() const {
    return IsInfinite() ? ResolvedDuration : ResolvedDuration * static_cast<float>(Loops);
}

float Clip::EndlessDelay(const Ref<Sequence>& sequence, float staggeredStart) const {
    switch (AddMode) {
    case ClipAddMode::Append:
        return sequence ? sequence->FullDuration() : 0.0f;
    case ClipAddMode::Insert:
        return StartPosition;
    case ClipAddMode::InsertWithOffset:
        return staggeredStart;
    default:
        return 0.0f;
    }
}

void Clip::Place(const Ref<Tween>& tween, Sequence& sequence, float staggeredStart) const {
    switch (AddMode) {
    case ClipAddMode::Append:
        sequence.Append(tween);
        return;
    case ClipAddMode::AppendWithOffset:
        // The end is read before inserting, and a negative Offset overlaps what is already there,
        // though never before zero.
        sequence.Insert(std::max(sequence.FullDuration() + Offset, 0.0f), tween);
        return;
    case ClipAddMode::Prepend:
        sequence.Prepend(tween);
        return;
    case ClipAddMode::Insert:
        sequence.Insert(StartPosition, tween);
        return;
    case ClipAddMode::InsertWithOffset:
        sequence.Insert(staggeredStart, tween);
        return;
    case ClipAddMode::Join:
        sequence.Join(tween);
        return;
    }
    // No sequence took the tween, so it is killed before the throw instead of being left behind.
    tween->Kill();
    ThrowOutOfRange("AddMode");
}

}
