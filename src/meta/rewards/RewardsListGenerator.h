#pragma once

#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "meta/rewards/IReward.h"

#include <string_view>

namespace game {

class EvolveBonusConfig;
class IValueGetter;

/// Rewards each with an expected number of copies, rolled anew at every read: the drops of regular enemies.
class RewardsListGenerator final : public virtual Object {
public:
    /// One reward and how many copies of it to expect.
    class RewardGeneratorConfig final : public virtual Object {
    public:
        Ref<IReward> Reward;                 ///< Optional: an entry without one gives nothing.
        float Chance = 0.0f;                 ///< Expected copies: 2.3 gives two, and a third 30% of the time.
        Ref<IValueGetter> Value;             ///< Optional: replaces Chance.
        Ref<EvolveBonusConfig> EvolveBonus;  ///< Optional: the player's evolve bonus raises the chance.
        bool ApplyArenaFeatureAddChance = false;
        ActiveArenaFeatures::Variable ArenaFeatureAddChance = ActiveArenaFeatures::Variable::BlueprintAddDropChance;

        /// Copies of Reward, as many as a roll of the chance gives.
        RewardList Get() const;

    private:
        float RaisedChance() const;
    };

    std::vector<Ref<RewardGeneratorConfig>> Configs;

    /// A new roll of every entry, sorted for display; equal keys keep the order of the entries.
    RewardList Rewards() const;
    /// From a spreadsheet cell of tokens "name:value" split by spaces: clears the entries and reports bad tokens.
    void Load(std::string_view cell);
};

}
