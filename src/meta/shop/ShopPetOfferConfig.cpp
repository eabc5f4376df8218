/*
 * Ties a pet offer to the profile's pet offer component, which knows the chosen reward index and
 * the running offer. The reward is looked up on each call, so it follows the current selection.
 */
#include "meta/shop/ShopPetOfferConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/ShopPetOfferComponent.h"

#include <algorithm>

namespace game {

DESCRIBE(ShopPetOfferConfig, ShopSlotOfferConfig) {
    FIELD(Rewards);
    FIELD(Image).Optional();
}

Ref<IReward> ShopPetOfferConfig::GetReward() {
    return RewardAt(IGetCurrentPlayer::Profile()->ShopPetOffer().BuyIndex());
}

void ShopPetOfferConfig::CompletePurchase(PriceConsumeType consumeType) {
    ShopItemConfig::CompletePurchase(consumeType);
    IGetCurrentPlayer::Profile()->ShopPetOffer().CompletePurchase();
}

bool ShopPetOfferConfig::IsValid() const {
    ShopPetOfferComponent& pets = IGetCurrentPlayer::Profile()->ShopPetOffer();
    return pets.HasOfferToShow() && pets.GetActiveOffer().Get() == this;
}

// An index outside the list moves to the nearest end: with three rewards, -2 gives the first and 7
// the last. The empty list is handled first because its size() - 1 would wrap around.
Ref<IReward> ShopPetOfferConfig::RewardAt(int32_t index) const {
    if (Rewards.empty()) {
        return nullptr;
    }
    return Rewards[std::clamp<size_t>(std::max(0, index), 0, Rewards.size() - 1)];
}

}
