#pragma once

#include "battle/runtime/arena/BattleType.h"
#include "battle/runtime/arena/LevelPreset.h"
#include "core/services/SpreadsheetGrids.h"
#include "engine/reflect/Asset.h"
#include "meta/rewards/IReward.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class IRandom;

class AlternativeModesStartUI;
class FeatureConfig;
class IPrice;
class MetaResourceTicketConfig;

/// The configuration that every ticket-based mode shares: its gate, tickets, refill, start popup and the stage table
/// whose rows give each stage's power level and reward amounts.
class StageModeBaseConfig : public Asset {
public:
    /// A stage reward whose amount the table's column sets.
    struct LevelReward {
        Ref<IReward> Reward;
        int Column = 2;
        bool ForFastComplete = false;  ///< Paid by a fast completion only, but listed among the stage's rewards.
    };

    /// The arenas of a block of stages, from its first stage on.
    struct LevelsByStage {
        int Stage = 1;
        std::vector<std::string> LandscapeNames;
        std::vector<std::string> SpawnNames;
        std::vector<int> SpawnLevels;  ///< Parallel to SpawnNames: the campaign level from which each spawn is fought.
        std::vector<std::string> Backgrounds;  ///< May be empty.

        /// Every spawn with level -1; else those open at the campaign level, the first always among them.
        std::vector<std::string> GetSpawns(int level) const;
        /// The arena of a stage of the block, each list walked round by the stage's index.
        ArenaInfo GetLevel(int stageIndex, int mainChainLevel) const;
        /// A landscape, a spawn and a background each drawn from its list; a fresh source without one.
        ArenaInfo GetRandomLevel(int mainChainLevel, IRandom* random) const;
        const std::vector<std::string>& GetLandscapes() const { return LandscapeNames; }
        const std::vector<std::string>& GetBackgrounds() const { return Backgrounds; }
        /// Throws, naming the context, when the block has no landscape or opens no spawn at level 0.
        void Preprocess(const std::string& context) const;
    };

    Ref<FeatureConfig> Feature;
    game::BattleType BattleType = game::BattleType::None;
    int FreeAttempts = 0;
    bool ResetFreeAttempsDaily = false;
    int AttemptCooldown = 0;  ///< Seconds a free ticket takes to refill.
    Handle<AlternativeModesStartUI> StartUI;
    Ref<Sprite> StartUIImage;  ///< Optional.
    Ref<MetaResourceTicketConfig> Ticket;
    Ref<IPrice> TicketPrice;   ///< Optional: one Ticket bought in the start popup once the free ones are spent.
    int AdsAttempts = 0;       ///< Tickets for advertisements a day.
    std::string LevelCaption;  ///< With the stage as its argument.
    std::vector<LevelReward> ModeRewards;
    FeaturesPreset GeneralFeatures;
    std::vector<LevelsByStage> Levels;  ///< In ascending Stage.
    std::string SheetRange;             ///< Where the table is imported from.
    GridFloat Table;                    ///< Column 0 stage, 1 power level, the rest reward amounts.

    virtual ~StageModeBaseConfig() = default;

    /// The last block that has begun by the stage; none before the first.
    const LevelsByStage* GetLevelsForStage(int stage) const;
    /// The table's power level at a stage, rounded up.
    int GetPower(int stage) const;
    /// The amount of a stage reward at a stage, rounded up; the index is clamped into the list.
    int GetRewardAmount(int stage, int rewardIndex) const;
    /// Copies of the stage's rewards with their amounts; rewards whose amount is below 1 are left out.
    virtual std::vector<Ref<IReward>> GetEndLevelRewards(int stage, bool skipForFastComplete) const;
    void CheckContent() const;
    /// The modes that fight on the blocks of Levels need one from stage 1 on.
    void CheckLevels() const;

private:
    float TableValue(int stage, int column) const;
};

}
