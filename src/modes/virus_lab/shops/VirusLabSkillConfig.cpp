/*
 * Turns a skill's level into its bonus and price, and formats its value for the shops. Both
 * formulas take a listed value first and compute one for levels the list does not cover. Levels
 * count from 1, so level n is entry n - 1.
 */
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"

#include "engine/format/Format.h"
#include <cmath>

namespace game {

DESCRIBE(VirusLabSkillConfig::UpgradeSkillFormula) {
    FIELD(BonusValues).Optional();
    FIELD(A);
    FIELD(B);
    FIELD(RoundToInt);
}

DESCRIBE(VirusLabSkillConfig::UpgradeSkillPriceFormula) {
    FIELD(CostValues).Optional();
    FIELD(A);
}

DESCRIBE(VirusLabSkillConfig, Asset) {
    FIELD(SkillId);
    FIELD(Title);
    FIELD(Icon).Optional();
    FIELD(CurrentValue).Optional();
    FIELD(ValueFormat);
    FIELD(InitAction).Optional();
    FIELD(UpgradedAction).Optional();
    FIELD(Bonus);
    FIELD(UpgradePrice);
    FIELD(MaxLevelByStar).Optional();
}

namespace {

// Halves away from zero, and never below 1; an infinite or undefined value also gives 1.
float RoundAtLeastOne(double value) {
    if (!std::isfinite(value)) {
        return 1.0f;
    }
    return static_cast<float>(std::max(1.0, std::round(value)));
}

}

float VirusLabSkillConfig::UpgradeSkillFormula::Get(std::int32_t level) const {
    double value = 0.0;
    if (level - 1 >= 0 && level - 1 < static_cast<std::int32_t>(BonusValues.size())) {
        value = BonusValues[level - 1];
    } else {
        // The whole level is used here, not the distance past the list: with A 2 and B 0.5, level
        // 5 gives 4.5, which RoundToInt turns into 5.
        value = static_cast<double>(A) + static_cast<double>(B) * level;
    }
    return RoundToInt ? RoundAtLeastOne(value) : static_cast<float>(value);
}

std::int32_t VirusLabSkillConfig::UpgradeSkillPriceFormula::Get(std::int32_t level) const {
    const auto count = static_cast<std::int32_t>(CostValues.size());
    if (level - 1 >= 0 && level - 1 < count) {
        return CostValues[level - 1];
    }
    const double last = CostValues.empty() ? 0.0 : CostValues.back();
    // Here the distance past the list counts: three costs ending in 100, with A 1.5, make level 5
    // cost 100 x 1.5 x 1.5 = 225. Without listed costs the product is 0 and the price becomes 1.
    const double price = last * std::pow(static_cast<double>(A), level - count);
    return static_cast<std::int32_t>(RoundAtLeastOne(price));
}

float VirusLabSkillConfig::GetCurrentValue() const {
    return CurrentValue ? CurrentValue->Get() : 0.0f;
}

std::string VirusLabSkillConfig::FormatValue(float value) const {
    const float rounded = static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
    return ToText(rounded, ValueFormat);
}

}
