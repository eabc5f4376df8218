/*
 * Sells a bundle of rewards and keeps the number of purchases in the profile's preferences.
 * CompletePurchase raises that number, GetRemainPurchaseCount subtracts it from the allowance, and
 * ResetPurchaseCount removes it.
 */
#include "meta/shop/EventShopItemConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/rewards/kinds/ListReward.h"

namespace game {

DESCRIBE(EventShopItemConfig, ShopItemConfig) {
    FIELD(Rewards);
    FIELD(SalePercent);
    FIELD(PurchaseCount);
}

Ref<IReward> EventShopItemConfig::GetReward() {
    if (!_bundle) {
        _bundle = New<ListReward>();
        _bundle->Rewards = Rewards;
    }
    return _bundle;
}

void EventShopItemConfig::CompletePurchase(PriceConsumeType consumeType) {
    ShopItemConfig::CompletePurchase(consumeType);
    if (consumeType == PriceConsumeType::ByAds) {
        return;
    }
    PrefsComponent& prefs = IGetCurrentPlayer::Profile()->Prefs();
    // A missing entry reads as 0, so the first purchase stores 1; with a PurchaseCount of 3 that
    // leaves 2.
    prefs.SetInt(PrefsKey(), prefs.GetInt(PrefsKey(), 0) + 1);
}

int32_t EventShopItemConfig::GetRemainPurchaseCount() const {
    return PurchaseCount - IGetCurrentPlayer::Profile()->Prefs().GetInt(PrefsKey(), 0);
}

void EventShopItemConfig::ResetPurchaseCount(PlayerProfile& profile) const {
    profile.Prefs().RemoveInt(PrefsKey());
}

// Items must have distinct asset names, or they would share one count.
std::string EventShopItemConfig::PrefsKey() const {
    return std::string(AssetName()) + "_PC";
}

}
