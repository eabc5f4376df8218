/*
 * Chooses a reward by a purchase counter that CompletePurchase raises. GetReward only reads it, so
 * a purchase must take its reward before it is completed, or it would get the one for the next
 * count.
 */
#include "meta/shop/ShopItemRewardByBuyCountConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"

namespace game {

DESCRIBE(ShopItemRewardByBuyCountConfig::RewardByCount) {
    FIELD(Reward);
    FIELD(BuyCount);
}

DESCRIBE(ShopItemRewardByBuyCountConfig, ShopItemRewardConfig) {
    FIELD(KeyBuyCount);
    FIELD(IncrementBuyAmount);
    FIELD(Rewards);
}

Ref<IReward> ShopItemRewardByBuyCountConfig::GetReward() {
    const int32_t count = BuyCount();
    for (const RewardByCount& step : Rewards) {
        // With steps at 1 and 3, a count of 0 gives the first, 1 and 2 give the second, and 3
        // falls through to Reward.
        if (step.BuyCount > count) {
            return step.Reward;
        }
    }
    return Reward;
}

void ShopItemRewardByBuyCountConfig::CompletePurchase(PriceConsumeType consumeType) {
    PrefsComponent& prefs = IGetCurrentPlayer::Profile()->Prefs();
    prefs.SetInt(KeyBuyCount, BuyCount() + IncrementBuyAmount);
    ShopItemRewardConfig::CompletePurchase(consumeType);
}

int32_t ShopItemRewardByBuyCountConfig::BuyCount() const {
    return IGetCurrentPlayer::Profile()->Prefs().GetInt(KeyBuyCount, 0);
}

}
