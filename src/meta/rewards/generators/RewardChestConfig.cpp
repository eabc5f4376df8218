/*
 * Draws the contents of a chest and steps through its first openings. GetRewards asks
 * GetNextFirstReward for a generator, falls back to Rewards when it gets none, and returns an
 * empty list when both are missing. The position in FirstRewards lives in the profile's
 * preferences, so it is per profile and not part of the asset.
 */
#include "meta/rewards/generators/RewardChestConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"

namespace game {

DESCRIBE(RewardChestConfig, Asset) {
    FIELD(Icon);
    FIELD(Rarity);
    FIELD(OpenChestUI).Optional();
    FIELD(OpenChestAnimation).Optional();
    FIELD(Rewards).Optional();
    FIELD(FirstRewards);
}

RewardList RewardChestConfig::GetRewards(PlayerProfile& profile) const {
    Ref<IRewardGenerator> generator = GetNextFirstReward(profile);
    if (!generator) {
        generator = Rewards;
    }
    if (!generator) {
        return {};
    }
    return generator->GetRewards(profile);
}

Ref<IRewardGenerator> RewardChestConfig::GetNextFirstReward(PlayerProfile& profile) const {
    if (FirstRewards.empty()) {
        return nullptr;
    }
    PrefsComponent& prefs = profile.Prefs();
    const std::string key = FirstRewardsKey();
    const int index = prefs.GetInt(key, 0);
    // With two first rewards, stored indices 0 and 1 pick them in turn; index 2 is out of range,
    // so the usual contents take over.
    if (index < 0 || index >= static_cast<int>(FirstRewards.size())) {
        return nullptr;
    }
    // The step is stored before the generator runs, so calling this uses up an opening even if
    // nothing is then drawn.
    prefs.SetInt(key, index + 1);
    return FirstRewards[index];
}

std::optional<IRewardGenerator::Probabilities> RewardChestConfig::GetRewardProbabilities() const {
    if (!Rewards) {
        return std::nullopt;
    }
    return Rewards->GetRewardProbabilities();
}

std::string RewardChestConfig::FirstRewardsKey() const {
    return "ChestFirstRewards_" + std::string(AssetName());
}

}
