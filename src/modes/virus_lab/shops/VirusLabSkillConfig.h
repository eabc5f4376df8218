#pragma once

#include "engine/reflect/Asset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class IUnitAction;
class IValueGetter;

/// A skill of the lab's hero, sold in one of the two shops: a level kept in the event's saved model, a price and a
/// bonus per level, and the unit actions that change the hero. Its shop's star caps the level it may reach.
class VirusLabSkillConfig : public Asset {
public:
    /// What one level adds: a listed value, or A + B x level past the list.
    struct UpgradeSkillFormula {
        std::vector<float> BonusValues;
        float A = 0.0f;
        float B = 0.0f;
        bool RoundToInt = true;  ///< Rounded half away from zero and at least 1.

        float Get(std::int32_t level) const;
    };

    /// The price of a level: a listed cost, or the last cost grown by A for each level past the list.
    struct UpgradeSkillPriceFormula {
        std::vector<std::int32_t> CostValues;
        float A = 1.0f;

        std::int32_t Get(std::int32_t level) const;
    };

    std::int32_t SkillId = 0;  ///< Key of its level in the saved model.
    std::string Title;         ///< Text key.
    Ref<engine::Sprite> Icon;
    Ref<IValueGetter> CurrentValue;   ///< Optional: what the skill improves now, for display; none reads 0.
    std::string ValueFormat;          ///< A numeric pattern such as "0.0" or "0%"; empty is the plain number.
    Ref<IUnitAction> InitAction;      ///< Optional: once, when the skill has its first level.
    Ref<IUnitAction> UpgradedAction;  ///< Optional: once for every level.
    UpgradeSkillFormula Bonus;
    UpgradeSkillPriceFormula UpgradePrice;
    std::vector<std::int32_t> MaxLevelByStar;  ///< Index: the star of its shop.

    float GetBonus(std::int32_t level) const { return Bonus.Get(level); }
    std::int32_t GetPrice(std::int32_t level) const { return UpgradePrice.Get(level); }
    /// The value now; 0 without a getter.
    float GetCurrentValue() const;
    /// The value as the shops show it: rounded to two decimals, halves to even, in ValueFormat.
    std::string FormatValue(float value) const;
};

}
