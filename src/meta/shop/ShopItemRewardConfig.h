#pragma once

#include "meta/rewards/IReward.h"
#include "meta/shop/ShopItemConfig.h"

namespace game {

/// A shop item that always grants one fixed reward.
class ShopItemRewardConfig : public ShopItemConfig {
public:
    Ref<IReward> Reward;

    Ref<IReward> GetReward() override { return Reward; }
    /// A developer's check of a random reward: buys it count times for ads and logs how many of each rarity came.
    void Test(int32_t count);
};

}
