/*
 * Maps the pass's settings to data and answers questions about them: intervals in seconds, level
 * rewards, gene totals and purchase options. Gene totals are cumulative; the rows hold theirs
 * directly, and past the last row they grow by a fixed step without end.
 */
#include "modes/virus_lab/battlepass/VirusLabBattlePassConfig.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "meta/rewards/IReward.h"
#include "modes/virus_lab/scripting/conditions/VirusLabAllCondition.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(VirusLabBattlePassConfig, IBattlePassConfig) {
    FIELD(UnlockCondition).Optional();
    FIELD_AS("Icon", PassIcon).Optional();
    FIELD_AS("Title", PassTitle).Optional();
    FIELD(Rows).Optional();
    FIELD(MarkedEnemiesCount).Optional();
    FIELD(ReducedMarkedEnemiesCount).Optional();
    FIELD(MarkIntervalHours).Optional();
    FIELD(FarmWindowHours).Optional();
    FIELD(ExtraReward).Optional();
    FIELD(ExtraRewardGenes).Optional();
    FIELD(Passes).Optional();
    FIELD(SaleDurationSeconds).Optional();
    FIELD(PassesWithSale).Optional();
}

namespace {

// Ties round to the even second, and the result is never below 1, because the marking schedule
// adds this interval in a loop that could not end with 0. So 0.5 hours gives 1800, and 0 hours
// gives 1.
std::int32_t HoursToSeconds(float hours) {
    const double seconds = Math::RoundToEven(static_cast<double>(hours) * 3600.0);
    return static_cast<std::int32_t>(std::max(1.0, seconds));
}

}

VirusLabBattlePassConfig::VirusLabBattlePassConfig() : UnlockCondition(New<VirusLabAllCondition>()) {}

std::int32_t VirusLabBattlePassConfig::MarkIntervalSeconds() const {
    return HoursToSeconds(MarkIntervalHours);
}

std::int32_t VirusLabBattlePassConfig::FarmWindowSeconds() const {
    return HoursToSeconds(FarmWindowHours);
}

std::string VirusLabBattlePassConfig::Title() const {
    return Localized(PassTitle);
}

const IBattlePassLevelReward* VirusLabBattlePassConfig::GetLevelRewards(std::int32_t index) const {
    // With no rows the upper bound below would be -1, which std::clamp does not allow.
    if (Rows.empty()) {
        return nullptr;
    }
    const std::int32_t last = LevelCount() - 1;
    // An index past the end gives the last row and a negative one gives the first.
    return Rows[static_cast<std::size_t>(std::clamp(index, 0, last))].Get();
}

std::int32_t VirusLabBattlePassConfig::GetLevelPoints(std::int32_t level) const {
    if (level < 0 || Rows.empty()) {
        return 0;
    }
    const std::int32_t count = LevelCount();
    if (level < count) {
        return Rows[static_cast<std::size_t>(level)]->Points;
    }
    // With 3 rows, a last row of 50 and a step of 100, level 3 needs 150 and level 4 needs 250.
    return Rows.back()->Points + ExtraRewardGenes * (level - count + 1);
}

// Only the chosen list is searched: a track absent from the sale list gives null even if the
// regular list has it.
const PurchasePassConfig* VirusLabBattlePassConfig::GetPurchaseConfig(BattlePassRewardType type, bool withSale) const {
    const std::vector<PurchasePassConfig>& passes = withSale ? PassesWithSale : Passes;
    for (const PurchasePassConfig& pass : passes) {
        if (pass.Type == type) {
            return &pass;
        }
    }
    return nullptr;
}

}
