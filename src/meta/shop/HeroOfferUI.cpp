/*
 * Fills the popup through its base, then shows the hero found among the rewards of the offer's
 * first purchase.
 */
#include "meta/shop/HeroOfferUI.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroItemIconUI.h"
#include "meta/rewards/kinds/HeroRewards.h"
#include "meta/shop/OfferConfig.h"

namespace game {

DESCRIBE(HeroOfferUI, ManyItemsOfferUI) {
    FIELD(Hero).Optional();
}

void HeroOfferUI::Init(const Ref<OffersComponent::Offer>& offer) {
    ManyItemsOfferUI::Init(offer);
    const OfferConfig& config = *Offer->Config();
    if (!Hero || config.Purchases.empty()) {
        return;
    }
    for (const Ref<IReward>& reward : config.Purchases.front()->Rewards) {
        if (const auto* hero = Cast<HeroRewardBase>(reward.Get())) {
            // The search ends at the first hero reward even when it names no hero, so a later one
            // never takes its place.
            if (const Ref<HeroConfig> shown = hero->Hero()) {
                Hero->Init(shown);
            }
            return;
        }
    }
}

}
