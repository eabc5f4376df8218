/*
 * Describes the metro's settings to the engine and answers the questions a run asks of them by
 * row: which reward tier, which power level, which landscapes, and which anomaly a weighted draw
 * gives. The lookups keep no state, so the same row gives the same answer, and the draw depends
 * only on the random source passed in. Tier and step indices are clamped to the content, so short
 * tables are enough for a long map.
 */
#include "meta/campaign/stage_modes/metro/MetroConfig.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/arena/ArenaFeatureConfig.h"
#include "core/random/IRandom.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/rewards/resources/MetaResourceKinds.h"

#include <algorithm>

namespace game {

DESCRIBE(MetroRewardTierConfig) {
    FIELD(Rewards);
}

DESCRIBE(MetroAnomalyWeight) {
    FIELD(Feature).Optional();
    FIELD(Weight).Optional();
}

DESCRIBE(MetroConfig, Asset) {
    FIELD(Feature);
    FIELD(Ticket).Optional();
    FIELD(FreeAttempts);
    FIELD(GeneralFeatures).Optional();
    FIELD(RunDurationSeconds).Optional();
    FIELD(TotalRows).Optional();
    FIELD(AnomalyStartRow).Optional();
    FIELD(MapColumns).Optional();
    FIELD(PathCount).Optional();
    FIELD(InitialBranches).Optional();
    FIELD(StartPowerOffset).Optional();
    FIELD(PowerStepsPerRow).Optional();
    FIELD(PowerUIStep).Optional();
    FIELD(RewardTiers).Optional();
    FIELD(RowToTierMapping).Optional();
    FIELD(LevelRepeatWindow).Optional();
    FIELD(EliteLevels).Optional();
    FIELD(CommonLevels);
    FIELD(AnomalyWeights).Optional();
    FIELD(HeroInitAction).Optional();
}

// An explicit mapping wins over the fallback of three rows a tier; both stop at the last tier.
// With 4 tiers and no mapping, row 7 gives 7 / 3 = 2, and row 14 gives 4, cut to 3. With no tiers
// the result is 0, for which GetTierConfig returns null.
int MetroConfig::GetRewardTier(int row) const {
    const int last = std::max(static_cast<int>(RewardTiers.size()) - 1, 0);
    if (row >= 0 && row < static_cast<int>(RowToTierMapping.size())) {
        return std::clamp(RowToTierMapping[row], 0, last);
    }
    return std::min(row / 3, last);
}

const MetroRewardTierConfig* MetroConfig::GetTierConfig(int tier) const {
    if (RewardTiers.empty()) {
        return nullptr;
    }
    return &RewardTiers[std::clamp(tier, 0, static_cast<int>(RewardTiers.size()) - 1)];
}

/// The start level, the offset, and the steps of every row up to this one, the last step repeating.
int MetroConfig::CalculatePowerLevel(int row, int playerMainChainLevel) const {
    int level = playerMainChainLevel + StartPowerOffset;
    if (PowerStepsPerRow.empty()) {
        return level;
    }
    const int last = static_cast<int>(PowerStepsPerRow.size()) - 1;
    // The row's own step counts too. With the default steps and offset, a start level of 20 gives
    // 20 - 5 + 5 = 20 on row 0 and 20 - 5 + 5 + 7 + 9 = 36 on row 2.
    for (int index = 0; index <= row; ++index) {
        level += PowerStepsPerRow[std::min(index, last)];
    }
    return level;
}

const std::vector<LevelPreset>& MetroConfig::GetLevelsForRow(int row) const {
    if (row == TotalRows - 1 && !EliteLevels.empty()) {
        return EliteLevels;
    }
    return CommonLevels;
}

std::optional<std::string> MetroConfig::SelectAnomaly(IRandom& random) const {
    if (AnomalyWeights.empty()) {
        return std::nullopt;
    }
    float sum = 0.0f;
    for (const MetroAnomalyWeight& entry : AnomalyWeights) {
        sum += entry.Weight;
    }
    // The weights are relative and need not add up to 1. With weights 1 and 3 and a draw of 0.5
    // the target is 2: the running sum 1 falls short, 4 reaches it, and the second entry wins. An
    // empty table returns earlier and takes no number from the source.
    const float target = sum * random.NextFloat();
    float running = 0.0f;
    for (const MetroAnomalyWeight& entry : AnomalyWeights) {
        running += entry.Weight;
        if (running >= target) {
            // An entry without a feature holds the share of battles that stay plain.
            if (!entry.Feature) {
                return std::nullopt;
            }
            return std::string(entry.Feature->AssetName());
        }
    }
    return std::nullopt;
}

void MetroConfig::OnPreprocessBuild() {
    GeneralFeatures.OnPreprocessBuild();
    const std::string name(AssetName());
    for (size_t index = 0; index < EliteLevels.size(); ++index) {
        EliteLevels[index].OnPreprocessBuild(name + " elite level " + std::to_string(index));
    }
    for (size_t index = 0; index < CommonLevels.size(); ++index) {
        CommonLevels[index].OnPreprocessBuild(name + " common level " + std::to_string(index));
    }
}

void MetroConfig::CheckContent() const {
    // The first and the last node need a row each, and without a path the rows after the first
    // would have no nodes.
    if (TotalRows < 2 || MapColumns < 1 || PathCount < 1) {
        Throw("The metro map needs two rows, a column and a path");
    }
    if (CommonLevels.empty()) {
        Throw("The metro needs common levels");
    }
    // Tier 0 is missing only when there are no tiers at all; the loop below covers the others.
    if (!GetTierConfig(0) || GetTierConfig(0)->Rewards.empty()) {
        Throw("The metro needs a reward tier with a reward");
    }
    for (const MetroRewardTierConfig& tier : RewardTiers) {
        if (tier.Rewards.empty()) {
            Throw("A metro reward tier has no reward");
        }
    }
}

}
