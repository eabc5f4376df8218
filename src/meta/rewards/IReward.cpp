/*
 * Supplies the fallback behaviour that reward kinds override where they differ, and lets battle
 * drops merge through the reward interface.
 */
#include "meta/rewards/IReward.h"

#include "core/extensions/StringExtensions.h"

namespace game {

bool IReward::Merge(const IReward&) {
    return false;
}

bool IReward::OnBeforePurchase(std::function<void()>) {
    // False tells the caller to go on at once; the callback is dropped without being called.
    return false;
}

void IReward::Validate(PlayerProfile&, const std::string&) {}

std::string IReward::AmountUI() const {
    const int amount = Amount();
    if (amount < 1) {
        return {};
    }
    return StringExtensions::ToCurrenyString(amount, false);
}

bool IReward::MergeDrop(const IDroppedReward& other) {
    // The other drop need not be a reward; the cast then gives null and nothing is merged.
    const auto* reward = dynamic_cast<const IReward*>(&other);
    return reward && Merge(*reward);
}

Ref<IReward> IRewardGenerator::GetReward(PlayerProfile&) {
    return nullptr;
}

RewardList IRewardGenerator::GetRewards(PlayerProfile& context) {
    RewardList rewards;
    if (Ref<IReward> reward = GetReward(context)) {
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

}
