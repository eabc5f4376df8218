/*
 * Draws a triple offer in two stages from the shop's own random source: an offer by weight, then
 * its rewards with equal chances. The offer is activated only when the full number of rewards was
 * drawn. Their indices are saved beside it and decide whether anything is left to buy.
 */
#include "meta/shop/ShopTripleOfferComponent.h"
#include "meta/shop/ShopRandom.h"

#include "core/random/ProbabilityByRange.h"
#include "engine/reflect/Describe.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileComponentList.h"

namespace game {

DESCRIBE(ShopTripleOfferComponent::Model, ShopOfferSlotData) {
    FIELD(SelectedRewards);
}

DESCRIBE(ShopTripleOfferComponent::InAppPayload, ShopItemConfig::InAppPayload) {}

PROFILE_COMPONENT_WITH_MODEL(ShopTripleOffer, ShopTripleOfferComponent, "ShopTripleOffer");

std::string ShopTripleOfferComponent::InAppPayload::Payload() const {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile ? profile->ShopTripleOffer().BuyRewardId() : std::string();
}

void ShopTripleOfferComponent::TryActivateOffer() {
    // Without a configuration the count is 0 and BeginDraw lists nothing, so the method ends at
    // the empty table.
    const int32_t rewardsCount = Config() ? Config()->RewardsCount : 0;
    ProbabilityByRange<Ref<ShopTripleOfferConfig>> table;
    for (const Ref<ShopTripleOfferConfig>& offer : BeginDraw()) {
        // Offers with too few met rewards stay out of the table, so they take no share of the
        // weights.
        if (offer->HasRewardsMet(rewardsCount)) {
            table.Add(offer, offer->Weight->Get());
        }
    }
    if (table.Count() == 0) {
        return;
    }
    const Ref<ShopTripleOfferConfig> drawn = table.Get(ShopRandom::Source());
    std::vector<int32_t> rewards = DrawRewards(*drawn, rewardsCount);
    if (static_cast<int32_t>(rewards.size()) != rewardsCount) {
        return;
    }
    Activate(*drawn);
    Data().SelectedRewards = std::move(rewards);
}

std::vector<int32_t> ShopTripleOfferComponent::DrawRewards(const ShopTripleOfferConfig& offer, int32_t count) {
    ProbabilityByRange<int32_t> table;
    for (const int32_t index : offer.RewardsMet()) {
        table.Add(index, 1.0f);
    }
    std::vector<int32_t> drawn;
    // Stops early when the table runs dry: with 2 met rewards and a count of 3 it returns 2, and
    // TryActivateOffer then activates nothing.
    while (static_cast<int32_t>(drawn.size()) < count && table.Count() > 0) {
        drawn.push_back(table.GetAndRemove(ShopRandom::Source()));
    }
    return drawn;
}

bool ShopTripleOfferComponent::HasItemsWithLimit() const {
    for (const int32_t index : Data().SelectedRewards) {
        if (GetRewardRemainCount(index) >= 1) {
            return true;
        }
    }
    return false;
}

}
