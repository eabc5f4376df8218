/*
 * Links an offer's reward list to the player's triple offer component, which knows the reward
 * being bought and the offer that runs. Purchases and validity go through that component and need
 * a current profile. In the other direction, the component's draw uses HasRewardsMet to admit an
 * offer and RewardsMet to get the indices it picks from.
 */
#include "meta/shop/ShopTripleOfferConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/shop/ShopTripleOfferComponent.h"

#include <algorithm>

namespace game {

DESCRIBE(ShopTripleOfferConfig::RewardWithCondition) {
    FIELD(Reward);
    FIELD(Condition).Optional();
}

DESCRIBE(ShopTripleOfferConfig, ShopSlotOfferConfig) {
    FIELD(Rewards);
}

Ref<IReward> ShopTripleOfferConfig::GetReward() {
    return RewardAt(IGetCurrentPlayer::Profile()->ShopTripleOffer().BuyIndex());
}

void ShopTripleOfferConfig::CompletePurchase(PriceConsumeType consumeType) {
    ShopItemConfig::CompletePurchase(consumeType);
    IGetCurrentPlayer::Profile()->ShopTripleOffer().CompletePurchase();
}

bool ShopTripleOfferConfig::IsValid() const {
    ShopTripleOfferComponent& triples = IGetCurrentPlayer::Profile()->ShopTripleOffer();
    return triples.HasOfferToShow() && triples.GetActiveOffer().Get() == this;
}

Ref<IReward> ShopTripleOfferConfig::RewardAt(int32_t index) const {
    if (Rewards.empty()) {
        return nullptr;
    }
    // With 3 rewards, index -1 gives the first and 7 gives the last. The empty check above must
    // come first, since size() - 1 would wrap around on an empty list.
    return Rewards[std::clamp<size_t>(std::max(0, index), 0, Rewards.size() - 1)].Reward;
}

bool ShopTripleOfferConfig::HasRewardsMet(int32_t count) const {
    int32_t met = 0;
    for (const RewardWithCondition& entry : Rewards) {
        // A count of 0 is satisfied before any condition is checked, even with no rewards.
        if (met >= count) {
            break;
        }
        if (QuestConditionChecker::IsMetSafe(entry.Condition.Get())) {
            ++met;
        }
    }
    return met >= count;
}

std::vector<int32_t> ShopTripleOfferConfig::RewardsMet() const {
    std::vector<int32_t> indices;
    for (size_t index = 0; index < Rewards.size(); ++index) {
        if (QuestConditionChecker::IsMetSafe(Rewards[index].Condition.Get())) {
            indices.push_back(static_cast<int32_t>(index));
        }
    }
    return indices;
}

}
