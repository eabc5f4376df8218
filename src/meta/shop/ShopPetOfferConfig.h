#pragma once

#include "meta/rewards/IReward.h"
#include "meta/shop/ShopSlotOfferConfig.h"

namespace game {

/// A rotating pet offer: the player picks one of its rewards at a time and buys it, each up to the limit in a run.
class ShopPetOfferConfig final : public ShopSlotOfferConfig {
public:
    RewardList Rewards;  ///< The choices.
    Ref<Sprite> Image;   ///< Optional: the card's and the popup's picture.

    /// The choice of the purchase in progress.
    Ref<IReward> GetReward() override;
    void CompletePurchase(PriceConsumeType consumeType) override;
    /// It is the pet offer that runs now.
    bool IsValid() const override;
    int32_t RewardsCount() const override { return static_cast<int32_t>(Rewards.size()); }
    Ref<IReward> RewardAt(int32_t index) const override;
};

}
