#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/reflect/Asset.h"
#include "meta/rewards/IReward.h"

#include <string>
#include <vector>

namespace game {

class OpenChestUIBase;

/// An upgradable chest: each opening makes a number of upgrade attempts that may raise its rarity step by step, then
/// draws its contents from the pool of the final rarity.
class GachaChestConfig final : public Asset {
public:
    /// The chance of one attempt to leave a rarity.
    struct RarityUpgradeChance {
        game::Rarity Rarity = game::Rarity::None;
        float Chance = 0;  ///< In [0, 1].
    };

    /// A drop of a pool, from a campaign level on.
    struct WeightedReward {
        Ref<IReward> Reward;
        float Weight = 1;
        int32_t MinLevel = 0;
    };

    /// What a chest of one final rarity holds.
    struct RarityRewardPool {
        game::Rarity Rarity = game::Rarity::None;
        int32_t DropCount = 2;
        std::vector<WeightedReward> Drops;
    };

    int32_t TapCount = 4;
    game::Rarity MinRarity = game::Rarity::Uncommon;  ///< Shown as one star.
    game::Rarity MaxRarity = game::Rarity::Mythic;
    Ref<Sprite> StarIcon;
    std::vector<RarityUpgradeChance> UpgradeChances;
    std::vector<RarityRewardPool> RewardPools;
    Ref<Sprite> Icon;
    Handle<OpenChestUIBase> OpenChestUI;

    /// 0 for a rarity without an entry.
    float GetUpgradeChance(game::Rarity currentRarity) const;
    /// Draws a value from the shared generator whenever the chance is above 0, also at the ceiling.
    bool TryUpgradeRarity(game::Rarity currentRarity) const;
    /// None for a rarity without a pool.
    const RarityRewardPool* GetRewardPool(game::Rarity rarity) const;
    /// The contents for the final rarity, not granted.
    RewardList GenerateRewards(game::Rarity finalRarity, PlayerProfile& profile) const;
    /// The contents, granted; a content that turned into others is replaced by them.
    RewardList GenerateAndCollectRewards(game::Rarity finalRarity, PlayerProfile& profile,
                                         const std::string& source) const;
};

/// An upgradable chest as a reward: granting it rolls its rarity with its taps and grants what the final rarity holds.
class GachaChestReward final : public IChestReward {
public:
    Ref<GachaChestConfig> Config;
    game::Rarity StartRarity = game::Rarity::Uncommon;
    int32_t ChestAmount = 1;  ///< "Amount" in content: shown only; an opening is always one chest.
    bool IsResolved = false;
    game::Rarity FinalRarity = game::Rarity::None;
    std::string Source;

    std::string Id() const override { return "GachaChestReward"; }
    int SortingOrder() const override;
    std::string Caption() const override;
    std::string Description() const override;
    game::Rarity Rarity() const override { return StartRarity; }
    int Amount() const override { return ChestAmount; }
    std::string AmountUI() const override { return std::to_string(ChestAmount); }
    Ref<IReward> WithAmount(int amount) const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    int StarsUI() const override;
    Ref<Sprite> StarIconUI() const override;
    bool Merge(const IReward& other) override { return false; }
    Ref<IReward> Copy() const override;
    /// Rolls the rarity over the taps, grants the contents and returns them.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
};

namespace RewardGenerators {

/// Makes an unresolved upgradable chest of a start rarity.
class GachaChest final : public IRewardGenerator {
public:
    Ref<GachaChestConfig> Config;
    game::Rarity StartRarity = game::Rarity::Uncommon;

    Ref<IReward> GetReward(PlayerProfile& context) override;
};

}

}
