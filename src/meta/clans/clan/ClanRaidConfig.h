#pragma once

#include "battle/runtime/arena/LevelPreset.h"
#include "core/services/SpreadsheetConfigAsset.h"
#include "core/services/SpreadsheetGrids.h"
#include "engine/math/Color.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/RewardsList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class IPrice;

/// The clan raid: free and paid battles a day, when each boss opens on the path, the raids' boss levels and their
/// scaling, the path and its rewards, what a battle and a killed boss give, and the raid table. The table's columns
/// are: 0 the base enemy power by raid index (row), 1 the power added per boss, then the boss-chest amounts by raid
/// index.
class ClanRaidConfig final : public SpreadsheetConfigAsset {
public:
    /// One boss of a raid.
    struct Stage {
        LevelPreset Boss;
    };

    /// One raid: its bosses in order.
    struct Raid {
        std::vector<Stage> Stages;
    };

    /// A reward on the clan's path, at a path level.
    struct RewardOnPath {
        std::int32_t Level = 0;
        Ref<IReward> Reward;
    };

    std::int32_t Attemps = 0;                    ///< Free raid battles a day.
    Ref<IPrice> PaidAttempPrice;                 ///< Of each further battle of the day.
    std::vector<std::int32_t> BossUnlockLevels;  ///< By boss: the path progress that opens it.
    std::vector<Raid> Raids;
    std::vector<float> HpCoeff;               ///< By boss.
    std::vector<float> AttackCoeff;           ///< By boss.
    std::int32_t Levels = 0;                  ///< The path's length; progress past it no longer counts.
    std::int32_t LevelsScoreMulitplayer = 0;  ///< Standings points per path level.
    std::int32_t BossScoreMulitplayer = 0;    ///< Standings points per percent of a boss.
    engine::Color RaidBossDisabledColor;
    engine::Color RaidRewardDisabledColor;
    std::vector<RewardOnPath> PathRewards;  ///< Ascending Level.
    RewardList LoseRewards;                 ///< After every raid battle.
    RewardList BossPercentRewards;          ///< Per percent of a boss removed in one battle.
    Ref<IReward> BossChestReward;
    Ref<IReward> LastBossChestReward;                   ///< Of the last boss of a raid.
    std::vector<Ref<RewardsList>> KillBossMailRewards;  ///< By boss.
    std::string SheetRange;
    GridInt Table;

    /// The enemy power level of a boss of a raid; past the table's last row the last row applies.
    std::int32_t GetPower(std::int32_t level, std::int32_t stage) const;
    /// Copies of BossPercentRewards with their amounts multiplied by the percent.
    RewardList GetBossReward(std::int32_t percent) const;
    const RewardList& GetLoseReward() const { return LoseRewards; }
    /// Appends copies of the rewards with the table's amounts of the raid, column index + k for the k-th; a reward
    /// whose column is missing or whose amount is below 1 is left out.
    void GetBossChestRewards(std::int32_t level, std::int32_t index, const RewardList& rewards,
                             RewardList& result) const;
    /// The raid of a raid index, which wraps round the raids; none without raids.
    const Raid* GetRaid(std::int32_t index) const;
    /// The boss level of a boss of a raid, clamped into the raid's stages; none without stages.
    const LevelPreset* GetBoss(std::int32_t raidIndex, std::int32_t stage) const;
    /// Whether the boss is the raid's last.
    bool IsLastStage(std::int32_t raidIndex, std::int32_t stage) const;
    /// The path reward at exactly that level; none when there is none.
    const RewardOnPath* FindPathReward(std::int32_t level) const;

    /// Checks every boss level, naming the raid and the stage.
    void OnPreprocessBuild() override;
    void CheckContent() const;
};

}
