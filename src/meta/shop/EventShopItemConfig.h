#pragma once

#include "meta/rewards/IReward.h"
#include "meta/shop/ShopItemConfig.h"

namespace game {

class ListReward;

/// An item of an event's shop: a bundle of rewards that an event run sells a limited number of times. The purchases
/// of the run are counted in the profile's preferences under the asset name + "_PC"; the event resets the count when
/// it activates. The item itself refuses nothing beyond the count: the event screens read what is left.
class EventShopItemConfig final : public ShopItemConfig {
public:
    RewardList Rewards;
    int32_t SalePercent = 0;    ///< Shown by the event screens.
    int32_t PurchaseCount = 0;  ///< Purchases allowed a run.

    /// The bundle of Rewards, made at the first call and kept.
    Ref<IReward> GetReward() override;
    /// Counts the purchase, unless it was paid for with an ad.
    void CompletePurchase(PriceConsumeType consumeType) override;
    int32_t GetRemainPurchaseCount() const;
    /// Forgets the purchases of that profile.
    void ResetPurchaseCount(PlayerProfile& profile) const;
    std::string PrefsKey() const;

private:
    Ref<ListReward> _bundle;
};

}
