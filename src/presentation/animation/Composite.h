#pragma once

#include "presentation/animation/Clip.h"

namespace game {

/// A timeline of its own, played once for each target. Its clips act on that target, whatever their own bindings;
/// only nested composites keep theirs.
class Composite final : public Clip {
public:
    std::vector<Ref<Clip>> Clips;

    float AddToSequence(const Ref<Sequence>& sequence, EndlessTweens& endless, float previous) override;
    bool HideDuration() const override { return true; }
    std::vector<Ref<Clip>> AllClips() override { return AllChildren(); }

    /// False without clips.
    bool IsAllClipsInfinite() const;
    /// The whole tree below it, depth first.
    std::vector<Ref<Clip>> AllChildren() const;

private:
    void AddChildren(Component& target, const Ref<Sequence>& inner, EndlessTweens& endless) const;
};

}
