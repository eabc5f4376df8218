/*
 * Chooses a reward from a shared configuration and scales it by this reward's own multiplier.
 * Display slots forward to the current choice, while Add grants the result of Copy, where the
 * multiplication happens. No choice is stored, so each call evaluates the conditions again.
 */
#include "meta/rewards/conditional/RewardByConditionFromConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/quests/IQuestCondition.h"

#include <algorithm>
#include <cstdint>

namespace game {

DESCRIBE(RewardsWithConditionsConfig::RewardWithCondition) {
    FIELD(Condition).Optional();
    FIELD(Reward).Optional();
}

DESCRIBE(RewardsWithConditionsConfig, Asset) {
    FIELD(DefaultReward);
    FIELD(Rewards);
}

DESCRIBE(RewardByConditionFromConfig, IReward) {
    FIELD(Config);
    FIELD_AS("Amount", _amount);
}

Ref<IReward> RewardsWithConditionsConfig::Choose() const {
    for (const RewardWithCondition& entry : Rewards) {
        if (entry.Reward && QuestConditionChecker::IsMetSafe(entry.Condition.Get())) {
            return entry.Reward;
        }
    }
    return DefaultReward;
}

// The reference outlives the local Ref because the configuration still holds the chosen reward;
// callers must not keep it beyond that.
IReward& RewardByConditionFromConfig::GetReward() const {
    const Ref<IReward> chosen = Config->Choose();
    if (!chosen) {
        Throw("A reward from a configuration of conditions has nothing to choose");
    }
    return *chosen;
}

int RewardByConditionFromConfig::SortingOrder() const {
    return GetReward().SortingOrder();
}

int RewardByConditionFromConfig::Amount() const {
    return _amount;
}

// Sets a new multiplier and keeps the configuration, so the result still follows the conditions,
// unlike the one from Copy.
Ref<IReward> RewardByConditionFromConfig::WithAmount(int amount) const {
    auto reward = New<RewardByConditionFromConfig>();
    reward->Config = Config;
    reward->_amount = amount;
    return reward;
}

FollowUpRewards RewardByConditionFromConfig::Add(PlayerProfile& profile, const std::string& source) {
    return Copy()->Add(profile, source);
}

Ref<ResourceFlyEffectConfig> RewardByConditionFromConfig::FlyConfig() const {
    return GetReward().FlyConfig();
}

Ref<IReward> RewardByConditionFromConfig::Copy() const {
    IReward& chosen = GetReward();
    // A chosen amount of 5 with a multiplier of 3 gives 15. The product is formed in 64 bits,
    // where two 32-bit factors cannot overflow, then limited to the int range.
    const int64_t multiplied = int64_t{chosen.Amount()} * _amount;
    return chosen.WithAmount(static_cast<int>(std::clamp<int64_t>(multiplied, INT32_MIN, INT32_MAX)));
}

void RewardByConditionFromConfig::Validate(PlayerProfile& profile, const std::string& source) {
    for (RewardsWithConditionsConfig::RewardWithCondition& entry : Config->Rewards) {
        if (entry.Reward) {
            entry.Reward->Validate(profile, source);
        }
    }
    Config->DefaultReward->Validate(profile, source);
}

const IIconUIData& RewardByConditionFromConfig::ResolvedUI() const {
    return GetReward().ResolvedUI();
}

}
