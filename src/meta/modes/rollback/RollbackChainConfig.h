#pragma once

#include "engine/reflect/Asset.h"
#include "meta/modes/rollback/RollbackChainBonusConfig.h"
#include "meta/rewards/IReward.h"

#include <string>
#include <vector>

namespace game {

class FeatureConfig;
class IPrice;
class IUnitDrop;
class MetaResourceTicketConfig;

/// The rollback chain: its gate and tickets, the chain's levels and enemy scale by stage, the rewards of each level,
/// the builds and every bonus. Content: configs/Modes/Rollback/RollbackChainConfig.
class RollbackChainConfig final : public Asset {
public:
    /// Enemy health and damage of a level in the chain: base plus a step a level; the boss has its own.
    struct PowerSettings {
        float HpScaleBase = 1.0f;
        float HpScaleStep = 0.0f;
        float DamageScaleBase = 1.0f;
        float DamageScaleStep = 0.0f;
        float BossHpScale = 1.0f;
        float BossDamageScale = 1.0f;
    };

    /// The arenas of a stage and up.
    struct LevelsStage {
        int Stage = 1;
        std::vector<std::string> LandscapeNames;
        std::vector<std::string> SpawnNames;
        std::vector<int> SpawnLevels;  ///< Parallel to SpawnNames: the campaign level that opens each.
        std::vector<std::string> FeatureIds;

        /// The spawns open at a campaign level, always at least the first one.
        std::vector<std::string> GetSpawns(int mainChainLevel) const;
        std::vector<std::string> GetFeatureIds() const { return FeatureIds; }
        const std::vector<std::string>& GetLandscapes() const { return LandscapeNames; }
    };

    /// The rewards of one level in the chain.
    struct RewardsByChainLevel {
        int Level = 0;
        std::vector<Ref<IReward>> Rewards;
    };

    /// One content of the boss chest.
    struct BossChestRewards {
        std::vector<Ref<IReward>> Rewards;
    };

    /// The rewards of a stage and up.
    struct RewardsByStage {
        int Stage = 1;
        std::vector<Ref<IReward>> VisualRewards;  ///< Shown on the mode panel.
        std::vector<RewardsByChainLevel> Stages;
        std::vector<BossChestRewards> BossChests;

        const RewardsByChainLevel* GetRewardsForLevel(int level) const;
    };

    /// A build: a start bonus and bonuses that only this build is offered.
    struct BuildType {
        bool IsDisabled = false;
        std::string Name;
        Ref<Sprite> Icon;
        Ref<RollbackChainBonusConfig> StartBonus;
        std::vector<Ref<RollbackChainBonusConfig>> Bonuses;

        std::string Title() const;
        std::string Description() const;
    };

    Ref<FeatureConfig> Feature;
    int FreeAttemps = 1;
    Ref<MetaResourceTicketConfig> Ticket;
    int PowerStart = 1;
    int PowerStep = 1;
    int PowerUIStep = 0;
    int LevelsInChain = 1;
    Ref<IUnitDrop> BossDrop;
    PowerSettings LevelsPower;
    std::string LevelCaptionText;
    std::vector<LevelsStage> Levels;
    std::vector<LevelsStage> BossLevels;
    std::vector<RewardsByStage> Rewards;
    int MaxActiveBonuses = 10;
    int BuildPanelsCount = 2;
    int BonusPanelsCount = 2;
    Ref<IPrice> RerollBuildsPrice;
    Ref<IPrice> RerollBonusesPrice;
    std::vector<Ref<RollbackChainBonusConfig>> CommonBonuses;
    std::vector<BuildType> BuildTypes;
    std::vector<Ref<RollbackChainBonusConfig>> AllBonuses;

    /// The first entry at or past the stage, else the last; none for an empty list.
    const LevelsStage* GetLevelsForStage(int stage, bool boss) const;
    const RewardsByStage* GetRewardsForStage(int stage) const;
    /// Walks every level set; changes nothing.
    void OnPreprocessBuild() const;
    void SyncBonuses() const {}
    void CheckContent() const;
};

}
