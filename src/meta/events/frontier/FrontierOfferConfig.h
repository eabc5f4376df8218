#pragma once

#include "meta/payments/ConfigAssetWithInApp.h"
#include "meta/rewards/IReward.h"

#include <cstdint>
#include <string>

namespace game {

/// One real-money offer of the frontier's chain, sold under its asset name.
class FrontierOfferConfig final : public ConfigAssetWithInApp {
public:
    std::int32_t PriceTier = 0;
    std::int32_t PreviousPriceTier = 0;  ///< The crossed-out price; 0: none.
    std::int32_t Discount = 0;           ///< Percent shown as "-{0}%"; 0: none.
    std::int32_t ActiveTime = 0;         ///< Seconds it stays; 0 or less: until bought.
    Ref<Sprite> Icon;
    RewardList Rewards;
    std::string Title;        ///< A text key.
    std::string Description;  ///< A text key.

    std::string GetAnalyticsId(const std::string& payload) const override;
    /// The product id.
    std::string GetAnalyticsIdDetails(const std::string& payload) const override;
    /// Grants the offer to the current player's frontier.
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override;
};

}
