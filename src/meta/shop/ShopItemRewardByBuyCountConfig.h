#pragma once

#include "meta/shop/ShopItemRewardConfig.h"

namespace game {

/// A shop item whose reward steps up with the number of purchases, counted in the profile's preferences under a key
/// that several items may share.
class ShopItemRewardByBuyCountConfig final : public ShopItemRewardConfig {
public:
    /// Granted while fewer than BuyCount purchases were made.
    struct RewardByCount {
        Ref<IReward> Reward;
        int32_t BuyCount = 0;
    };

    std::string KeyBuyCount;
    int32_t IncrementBuyAmount = 1;
    std::vector<RewardByCount> Rewards;  ///< In increasing BuyCount.

    /// The first step whose BuyCount is above the count; past every step, the base Reward.
    Ref<IReward> GetReward() override;
    /// Counts the purchase, whatever paid it.
    void CompletePurchase(PriceConsumeType consumeType) override;
    int32_t BuyCount() const;
};

}
