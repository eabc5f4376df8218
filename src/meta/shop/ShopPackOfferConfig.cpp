/*
 * Gives pack offers, groups and group items their rewards, limits and purchase handling.
 * CompletePurchase does not say what was bought where, so the pack offer component must have been
 * told through SelectBuyPlacement beforehand. Group items report to that same component, which
 * keeps their counts beside the group's own.
 */
#include "meta/shop/ShopPackOfferConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/kinds/ListReward.h"
#include "meta/shop/ShopPackOfferComponent.h"

#include <algorithm>

namespace game {

DESCRIBE(ShopPackOfferConfig, ShopItemConfig) {
    FIELD(Rewards);
    FIELD(Back).Optional();
    FIELD(Limit);
    FIELD(ActiveTime);
    FIELD(OfferLockTime);
    FIELD(Placements);
    FIELD(Condition).Optional();
    FIELD(Weight);
}

DESCRIBE(ShopPackOfferGroupConfig, ShopPackOfferConfig) {
    FIELD(Offers);
}

DESCRIBE(ShopPackOfferGroupItemConfig, ShopItemConfig) {
    FIELD(Back).Optional();
    FIELD(Limit);
    FIELD(Rewards);
}

namespace {

// Takes the caller's field by reference, so the bundle built on the first call is stored there and
// returned by later ones.
Ref<ListReward> BundleOf(Ref<ListReward>& bundle, const RewardList& rewards) {
    if (!bundle) {
        bundle = New<ListReward>();
        bundle->Rewards = rewards;
    }
    return bundle;
}

}

Ref<IReward> ShopPackOfferConfig::GetReward() {
    return BundleOf(_bundle, Rewards);
}

void ShopPackOfferConfig::CompletePurchase(PriceConsumeType consumeType) {
    ShopItemConfig::CompletePurchase(consumeType);
    IGetCurrentPlayer::Profile()->ShopPackOffer().CompletePurchase();
}

// Needs stock as well as time: an offer whose limits are used up is no longer valid, even while
// its run lasts.
bool ShopPackOfferConfig::IsValid() const {
    return IGetCurrentPlayer::Profile()->ShopPackOffer().FindPlacementIndexWithOffer(*this) >= 0;
}

// With two items, index 1 gives the first item's limit, 2 the second's, and 5 is clamped to the
// second's. A null item has limit 0, so it has no stock.
int32_t ShopPackOfferGroupConfig::GetLimit(int32_t limitIndex) const {
    if (limitIndex <= 0 || Offers.empty()) {
        return Limit;
    }
    const size_t item = std::min(static_cast<size_t>(limitIndex - 1), Offers.size() - 1);
    return Offers[item] ? Offers[item]->Limit : 0;
}

void ShopPackOfferGroupConfig::LinkItems() {
    for (const Ref<ShopPackOfferGroupItemConfig>& item : Offers) {
        if (item) {
            item->Group = this;
        }
    }
}

Ref<IReward> ShopPackOfferGroupItemConfig::GetReward() {
    return BundleOf(_bundle, Rewards);
}

void ShopPackOfferGroupItemConfig::CompletePurchase(PriceConsumeType consumeType) {
    ShopItemConfig::CompletePurchase(consumeType);
    IGetCurrentPlayer::Profile()->ShopPackOffer().CompletePurchase();
}

}
