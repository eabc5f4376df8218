#pragma once

#include "meta/shop/ShopItemConfig.h"
#include "meta/shop/ShopSlotOfferComponent.h"
#include "meta/shop/ShopTripleOfferConfig.h"
#include "meta/shop/ShopTripleOffersConfig.h"

namespace game {

/// The running triple offer: one slot that draws an offer by weight when its time is up and, with it, a random
/// choice of the offer's rewards; each shown reward sells up to the offer's limit in the run.
class ShopTripleOfferComponent final
    : public ShopSlotOfferComponent<ShopTripleOfferComponent, ShopTripleOffersConfig, ShopTripleOfferConfig> {
public:
    /// Saved under "ShopTripleOffer".
    class Model final : public ShopOfferSlotData {
    public:
        std::vector<int32_t> SelectedRewards;  ///< Indices into the running offer's rewards, in the order drawn.
    };

    /// The payload of a triple offer's real-money price: the identifier of the reward being bought.
    class InAppPayload final : public ShopItemConfig::InAppPayload {
    public:
        bool Validate() const override { return false; }
        /// Empty without a profile, a running offer or a reward.
        std::string Payload() const override;
    };

    void TryActivateOffer();
    /// An offer runs and some of its shown rewards have purchases left.
    bool HasOfferToShow() const { return IsRunning() && HasItemsWithLimit(); }
    const std::vector<int32_t>& SelectedRewards() const { return Data().SelectedRewards; }
    /// Some shown reward has purchases left.
    bool HasItemsWithLimit() const;

private:
    /// Draws the rewards to show without putting back; fewer than asked when too few conditions are met.
    static std::vector<int32_t> DrawRewards(const ShopTripleOfferConfig& offer, int32_t count);
};

}
