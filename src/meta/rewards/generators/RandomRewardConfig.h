#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/reflect/Asset.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/generators/RollConfig.h"

namespace game {

class IIdleHoursToAmountConverter;

/// A draw table behind random rewards: a generator that draws, and the icon and rarity shown for the draw. The drawn
/// reward is the table's own entry, not a copy.
class RandomRewardConfig final : public Asset {
public:
    /// One entry, uniformly.
    class Random;
    /// One entry by weight.
    class RandomByWeight;
    /// The generator of the first entry whose roll succeeds.
    class RollReward;

    game::Rarity Rarity = game::Rarity::Common;
    std::vector<Ref<Sprite>> Icons;        ///< By rarity, clamped.
    std::vector<Ref<Sprite>> Backgrounds;  ///< By rarity, clamped.
    bool IconFromReward = false;           ///< Take icon and background from the generator when it shows one.
    Ref<IIdleHoursToAmountConverter> IdleHoursToAmountConverter;  ///< Optional: idle hours into draws.
    Ref<IRewardGenerator> Reward;                                 ///< Optional: without one nothing is drawn.

    /// None without a generator.
    Ref<IReward> GetReward(PlayerProfile& profile) const;
    Ref<Sprite> GetIcon(PlayerProfile& profile) const;
    Ref<Sprite> GetBackground(PlayerProfile& profile) const;
    game::Rarity GetRarity(PlayerProfile& profile) const { return Rarity; }
    bool HasRarityGetter() const { return false; }
    bool CanUseAmountInIdleHours() const;
    /// The number of draws for those idle hours; 1, with an error, without a converter.
    int32_t GetAmountInIdleHours(float hours) const;

private:
    const IIconUIData* GeneratorIcon() const;
};

class RandomRewardConfig::Random final : public IRewardGenerator {
public:
    std::vector<Ref<IReward>> Rewards;

    Ref<IReward> GetReward(PlayerProfile& context) override;
};

class RandomRewardConfig::RandomByWeight final : public IRewardGenerator {
public:
    struct RewardWithWeight {
        Ref<IReward> Reward;  ///< May be none, and be drawn as none.
        float Weight = 1;
    };

    std::vector<RewardWithWeight> Rewards;

    Ref<IReward> GetReward(PlayerProfile& context) override;
};

class RandomRewardConfig::RollReward final : public IRewardGenerator {
public:
    struct RollGenerator {
        Ref<RollConfig> Roll;                               ///< None: always chosen.
        Ref<RollConfig::IPercentByAttemp> OverridePercent;  ///< Optional.
        std::vector<Ref<RollConfig>> ResetRolls;            ///< Reset when this entry is chosen.
        Ref<IRewardGenerator> Generator;
    };

    std::vector<RollGenerator> Generators;

    Ref<IReward> GetReward(PlayerProfile& context) override;
};

}
