/*
 * Decides whether a shout may be said by asking its conditions in turn, and fills its bubble by
 * running the setters in list order, so a later setter can overwrite what an earlier one wrote.
 */
#include "meta/shouts/HeroSingleShoutConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/shouts/HeroShoutBubbleView.h"

namespace game {

DESCRIBE(IHeroShoutCondition, IStaticCondition) {}

DESCRIBE(IHeroShoutViewSetter) {}

DESCRIBE(HeroSingleShoutConfig, Asset) {
    FIELD(Conditions).Optional();
    FIELD(Setters);
}

bool HeroSingleShoutConfig::CanShow() const {
    for (const Ref<IHeroShoutCondition>& condition : Conditions) {
        if (!condition->IsMet()) {
            return false;
        }
    }
    return true;
}

void HeroSingleShoutConfig::SetTo(HeroShoutBubbleView& view) const {
    for (const Ref<IHeroShoutViewSetter>& setter : Setters) {
        setter->SetTo(view);
    }
}

}
