#pragma once

#include "battle/runtime/arena/LevelPreset.h"
#include "core/services/OnPreprocessBuildConfigAsset.h"
#include "meta/rewards/IReward.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class ArenaFeatureConfig;
class FeatureConfig;
class IRandom;
class IUnitAction;
class MetaResourceTicketConfig;

/// The pool from which each node of a reward tier takes its one reward.
struct MetroRewardTierConfig {
    std::vector<Ref<IReward>> Rewards;
};

/// An anomaly of the draw table: an extra arena feature and its weight. An entry without a feature draws none.
struct MetroAnomalyWeight {
    Ref<ArenaFeatureConfig> Feature;
    float Weight = 1.0f;
};

/// The metro: a timed run over a generated map of rows of nodes, its enemy power growing row by row, its anomalies
/// from a given row on, its reward tiers and its levels. Content: configs/Modes/MetroConfig.
class MetroConfig final : public OnPreprocessBuildConfigAsset {
public:
    Ref<FeatureConfig> Feature;
    Ref<MetaResourceTicketConfig> Ticket;
    int FreeAttempts = 0;  ///< Given at a day change when none are left.
    FeaturesPreset GeneralFeatures;
    int RunDurationSeconds = 1209600;
    int TotalRows = 15;
    int AnomalyStartRow = 3;  ///< The first row, counted from 0, whose battles may carry an anomaly.
    int MapColumns = 5;       ///< Columns run from -(MapColumns / 2) to MapColumns / 2.
    int PathCount = 6;
    int InitialBranches = 3;  ///< Paths whose first step is fixed: left, centre, right.
    int StartPowerOffset = -5;
    std::vector<int> PowerStepsPerRow = {5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35};
    int PowerUIStep = 8;  ///< How many power levels above the fought one the shown power stands.
    std::vector<MetroRewardTierConfig> RewardTiers;
    std::vector<int> RowToTierMapping;  ///< Rows beyond it take row / 3.
    int LevelRepeatWindow = 5;          ///< Below 2: landscapes may repeat at once.
    std::vector<LevelPreset> EliteLevels;
    std::vector<LevelPreset> CommonLevels;
    std::vector<MetroAnomalyWeight> AnomalyWeights;
    Ref<IUnitAction> HeroInitAction;  ///< Optional: applied to the hero at the start of every metro battle.

    int HalfColumns() const { return MapColumns / 2; }
    int GetRewardTier(int row) const;
    /// None with no tiers.
    const MetroRewardTierConfig* GetTierConfig(int tier) const;
    int CalculatePowerLevel(int row, int playerMainChainLevel) const;
    /// The elite levels on the last row, when there are any; the common ones elsewhere.
    const std::vector<LevelPreset>& GetLevelsForRow(int row) const;
    /// The feature id of a weighted draw; none with an empty table or a drawn entry without a feature.
    std::optional<std::string> SelectAnomaly(IRandom& random) const;
    void OnPreprocessBuild() override;
    void CheckContent() const;
};

}
