#pragma once

#include "meta/shop/ShopItemConfig.h"
#include "meta/shop/ShopPetOfferConfig.h"
#include "meta/shop/ShopPetOffersConfig.h"
#include "meta/shop/ShopSlotOfferComponent.h"

namespace game {

/// The running pet offer: one slot that draws an offer by weight when its time is up, sells each of the offer's
/// choices up to its limit in the run, and locks the offer for a while after the run.
class ShopPetOfferComponent final
    : public ShopSlotOfferComponent<ShopPetOfferComponent, ShopPetOffersConfig, ShopPetOfferConfig> {
public:
    /// Saved under "ShopPetOffer".
    class Model final : public ShopOfferSlotData {};

    /// The payload of a pet offer's real-money price: the identifier of the choice being bought.
    class InAppPayload final : public ShopItemConfig::InAppPayload {
    public:
        bool Validate() const override { return false; }
        /// Empty without a profile, a running offer or a reward.
        std::string Payload() const override;
    };

    void TryActivateOffer();
    /// An offer runs; its limits are not consulted.
    bool HasOfferToShow() const { return IsRunning(); }
};

}
