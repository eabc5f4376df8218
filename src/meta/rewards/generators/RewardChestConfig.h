#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/reflect/Asset.h"
#include "engine/scene/SceneObject.h"
#include "meta/rewards/IReward.h"

namespace game {

/// A reward chest: its look, the generator of its contents, and the contents of its first openings in order. The
/// number of first openings drawn is kept in the profile's preferences under "ChestFirstRewards_" + the asset name.
class RewardChestConfig final : public Asset {
public:
    Ref<Sprite> Icon;
    game::Rarity Rarity = game::Rarity::Common;
    Handle<SceneObject> OpenChestUI;         ///< Optional: the chest-opening screen.
    Handle<SceneObject> OpenChestAnimation;  ///< Optional: the chest-opening animation.
    Ref<IRewardGenerator> Rewards;           ///< Optional: the usual contents.
    std::vector<Ref<IRewardGenerator>> FirstRewards;

    /// The contents of one opening; empty when there is nothing to draw.
    RewardList GetRewards(PlayerProfile& profile) const;
    /// The generator of the next first opening, counted as drawn; none once they are all used.
    Ref<IRewardGenerator> GetNextFirstReward(PlayerProfile& profile) const;
    /// The usual contents' chances; none without a generator.
    std::optional<IRewardGenerator::Probabilities> GetRewardProbabilities() const;

private:
    std::string FirstRewardsKey() const;
};

}
