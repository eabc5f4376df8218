/*
 * Places one callback per target on a sequence, where a Clip would place a tween. AddToSequence
 * builds each callback through GetCallbackInternal and lets Place choose its time by AddMode.
 * Without a sequence nothing is placed.
 */
#include "presentation/animation/CallbackPreset.h"

#include "engine/reflect/Describe.h"
#include "presentation/animation/BindingContext.h"
#include "presentation/animation/OutOfRange.h"

namespace game {

DESCRIBE(CallbackPreset, Clip) {}

float CallbackPreset::AddToSequence(const Ref<Sequence>& sequence, EndlessTweens&, float previous) {
    float stagger = 0.0f;
    for (const Handle<Component>& target : Targets) {
        if (sequence && target) {
            Place(GetCallbackInternal(*target), *sequence, stagger);
        }
        // Grows for a missing target too, so the later ones keep their times.
        stagger += Offset;
    }
    // A callback takes no time, so the next clip sees the duration of the clip before this one.
    return previous;
}

Callback CallbackPreset::GetCallback(Component& target) {
    // The Ref keeps the clip alive until the callback is gone, while the Handle lets the object be
    // destroyed earlier.
    return [clip = Ref<CallbackPreset>(this), object = Handle(target.GetSceneObject())] { clip->Act(object); };
}

Callback CallbackPreset::GetCallbackInternal(Component& target) {
    // Must come first, so that a binding resolved while the callback is built sees this target as
    // "Self".
    BindingContext::SetSelf(target);
    return GetCallback(target);
}

void CallbackPreset::Place(Callback callback, Sequence& sequence, float stagger) const {
    switch (AddMode) {
    case ClipAddMode::Append:
    case ClipAddMode::Join:
        sequence.AppendCallback(std::move(callback));
        return;
    case ClipAddMode::AppendWithOffset:
        sequence.InsertCallback(sequence.FullDuration() + Offset, std::move(callback));
        return;
    case ClipAddMode::Prepend:
        sequence.PrependCallback(std::move(callback));
        return;
    case ClipAddMode::Insert:
        sequence.InsertCallback(StartPosition, std::move(callback));
        return;
    case ClipAddMode::InsertWithOffset:
        // With StartPosition 1 and Offset 0.5, three targets fire at 1, 1.5 and 2 seconds.
        sequence.InsertCallback(stagger + StartPosition, std::move(callback));
        return;
    }
    ThrowOutOfRange("AddMode");
}

}
