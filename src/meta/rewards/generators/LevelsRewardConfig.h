#pragma once

#include "battle/runtime/arena/LevelPreset.h"
#include "core/services/SpreadsheetConfigAsset.h"
#include "meta/rewards/IReward.h"

namespace game {

class RewardChestConfig;
class RewardsList;
class RewardsListGenerator;

/// The rewards of the main campaign's levels and the drops of their regular enemies, by level caps with per-level
/// overrides. A cap applies from its level on, up to the next cap.
class LevelsRewardConfig final : public SpreadsheetConfigAsset {
public:
    struct RewardsByLevelCap {
        int32_t Level = 0;
        Ref<RewardsList> BossChest;          ///< The boss chest's contents for levels under this cap.
        Ref<RewardsListGenerator> UnitDrop;  ///< The chances of regular enemies' drops.
    };

    struct CustomLevelRewards {
        int32_t Level = 0;
        bool OverrideGold = false;
        int32_t Gold = 0;
        bool OverrideRewards = false;
        Ref<RewardsList> Rewards;
        Ref<RewardsList> AddRewards;  ///< When not empty, these alone follow the gold.
        bool OverrideUnitDropRewards = false;
        Ref<RewardsList> UnitDropRewards;
    };

    struct EventCoinByLevelType {
        LevelType Type = LevelType::Common;  ///< "LevelType" in content.
        int32_t Amount = 0;
    };

    float LoseGoldRewardPenaltyCoeffitient = 0;
    float GoldForLevelInPatrolMinutes = 0;
    Ref<RewardChestConfig> BossChest;
    std::vector<RewardsByLevelCap> Rewards;  ///< In rising Level.
    std::vector<CustomLevelRewards> CustomRewards;
    std::vector<EventCoinByLevelType> EventCoinRewards;

    LevelsRewardConfig();

    /// The gold of the level, then copies of its extra rewards; empty below the first cap.
    RewardList GetRewards(int32_t level) const;
    /// The level's chest; none when no cap applies or its chest is empty.
    Ref<IReward> GetLevelReward(int32_t level) const;
    /// Copies of the boss chest's contents; none when no cap applies or its chest is empty.
    std::optional<RewardList> GetBossChestReward(int32_t level) const;
    int32_t GetEventCoinAmount(LevelType type) const;
    /// Single-unit drops in shuffled order; none when they add up to nothing.
    std::optional<RewardList> GetRewardsForRegularEnemiesDrop(int32_t level) const;

private:
    const RewardsByLevelCap* CapOf(int32_t level) const;
    const CustomLevelRewards* CustomOf(int32_t level) const;
    int32_t LevelGold() const;
};

}
