/*
 * Draws the pet offer by weight for its single slot, on top of the state and rules of the shared
 * base classes. The payload reads the chosen reward's identifier from the current profile when
 * asked, so the choice must be selected first.
 */
#include "meta/shop/ShopPetOfferComponent.h"
#include "meta/shop/ShopRandom.h"

#include "core/random/ProbabilityByRange.h"
#include "engine/reflect/Describe.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileComponentList.h"

namespace game {

DESCRIBE(ShopPetOfferComponent::Model, ShopOfferSlotData) {}

DESCRIBE(ShopPetOfferComponent::InAppPayload, ShopItemConfig::InAppPayload) {}

PROFILE_COMPONENT_WITH_MODEL(ShopPetOffer, ShopPetOfferComponent, "ShopPetOffer");

std::string ShopPetOfferComponent::InAppPayload::Payload() const {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile ? profile->ShopPetOffer().BuyRewardId() : std::string();
}

void ShopPetOfferComponent::TryActivateOffer() {
    ProbabilityByRange<Ref<ShopPetOfferConfig>> table;
    for (const Ref<ShopPetOfferConfig>& offer : BeginDraw()) {
        table.Add(offer, offer->Weight->Get());
    }
    // With no candidates nothing is activated, and the slot stays as BeginDraw left it.
    if (table.Count() > 0) {
        Activate(*table.Get(ShopRandom::Source()));
    }
}

}
