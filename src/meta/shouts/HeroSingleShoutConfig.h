#pragma once

#include "core/interfaces/IStaticCondition.h"
#include "engine/reflect/Asset.h"

#include <vector>

namespace game {

class HeroShoutBubbleView;

/// A condition on the player that a shout needs.
class IHeroShoutCondition : public IStaticCondition {
public:
    bool IsMet() override = 0;
};

/// Fills a part of the shout's bubble.
class IHeroShoutViewSetter : public virtual Object {
public:
    virtual void SetTo(HeroShoutBubbleView& view) = 0;
};

/// One shout of the hero: when it may be said, and what its bubble shows.
class HeroSingleShoutConfig final : public Asset {
public:
    std::vector<Ref<IHeroShoutCondition>> Conditions;
    std::vector<Ref<IHeroShoutViewSetter>> Setters;

    /// Every condition holds, in order; no conditions always do.
    bool CanShow() const;
    void SetTo(HeroShoutBubbleView& view) const;
};

}
