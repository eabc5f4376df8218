/*
 * Plays a group of clips as one timeline per target. For each target AddToSequence makes an inner
 * sequence, has AddChildren fill it, and then places it in the outer one like a single tween. The
 * child clips are shared between targets and bound again for each, so their Targets and durations
 * hold only for the latest pass.
 */
#include "presentation/animation/Composite.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "presentation/animation/BindingContext.h"

namespace game {

DESCRIBE(Composite, Clip) {
    FIELD(Clips);
}

float Composite::AddToSequence(const Ref<Sequence>& sequence, EndlessTweens& endless, float previous) {
    const bool allEndless = IsAllClipsInfinite();
    float stagger = 0.0f;
    for (const Handle<Component>& target : std::vector(Targets)) {
        if (!target) {
            continue;
        }
        BindingContext::SetSelf(*target);
        // A sequence of only endless clips would stay empty, so none is made and the children go
        // straight to the endless list.
        const Ref<Sequence> inner = allEndless ? nullptr : Tweens::MakeSequence();
        AddChildren(*target, inner, endless);
        stagger += Offset;
        previous = 0.0f;
        if (inner) {
            AddTween(inner->SetLoops(Loops, LoopType), sequence, endless, stagger);
            // Read after the loops are set: an inner timeline of 2 seconds with 3 loops passes on
            // 6, an endless one only 2.
            previous = inner->IsEndless() ? inner->Duration() : inner->FullDuration();
        }
    }
    return previous;
}

bool Composite::IsAllClipsInfinite() const {
    // The check for no clips is needed because all_of is true for an empty list.
    return !Clips.empty() && std::ranges::all_of(Clips, [](const Ref<Clip>& clip) { return clip->IsInfinite(); });
}

std::vector<Ref<Clip>> Composite::AllChildren() const {
    std::vector<Ref<Clip>> all;
    for (const Ref<Clip>& child : Clips) {
        all.push_back(child);
        // Only composites are descended into, as a plain clip's AllClips returns the clip itself
        // and would list it twice.
        if (Is<Composite>(child)) {
            std::ranges::copy(child->AllClips(), std::back_inserter(all));
        }
    }
    return all;
}

void Composite::AddChildren(Component& target, const Ref<Sequence>& inner, EndlessTweens& endless) const {
    float previous = 0.0f;
    float stagger = 0.0f;
    for (const Ref<Clip>& child : Clips) {
        // Makes the target's object the Owner, which RebindToOwner relies on below.
        child->Bind(target.GetSceneObject());
        if (Is<Composite>(child)) {
            previous = child->AddToSequence(inner, endless, previous);
            continue;
        }
        child->ResolveDuration(inner, previous);
        if (const Ref<Tween> tween = child->GetTween(target, endless)) {
            child->AddTween(tween, inner, endless, stagger);
            // The stagger builds up from clip to clip here, not from target to target.
            stagger += child->Offset;
            previous = child->ResolvedTotalDuration();
        } else {
            // Without a tween, as for callbacks, the clip adds itself, so its targets are first
            // narrowed to this one object.
            child->RebindToOwner();
            previous = child->AddToSequence(inner, endless, previous);
        }
    }
}

}
