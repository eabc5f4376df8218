#pragma once

#include "meta/rewards/IReward.h"
#include "meta/shop/ShopSlotOfferConfig.h"

namespace game {

/// A rotating offer that shows a random choice of its rewards, each bought on its own up to the limit in a run.
class ShopTripleOfferConfig final : public ShopSlotOfferConfig {
public:
    /// One reward that may be drawn while its condition holds.
    struct RewardWithCondition {
        Ref<IReward> Reward;
        Ref<IQuestCondition> Condition;  ///< Optional.
    };

    std::vector<RewardWithCondition> Rewards;

    /// The shown reward of the purchase in progress.
    Ref<IReward> GetReward() override;
    void CompletePurchase(PriceConsumeType consumeType) override;
    /// It is the triple offer that runs now.
    bool IsValid() const override;
    int32_t RewardsCount() const override { return static_cast<int32_t>(Rewards.size()); }
    Ref<IReward> RewardAt(int32_t index) const override;
    /// Whether at least count of the rewards have their conditions met; counting stops at count.
    bool HasRewardsMet(int32_t count) const;
    /// The indices of the rewards whose conditions are met, in order.
    std::vector<int32_t> RewardsMet() const;
};

}
