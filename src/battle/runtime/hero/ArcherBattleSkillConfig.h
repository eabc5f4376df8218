#pragma once

#include "engine/reflect/Asset.h"

#include <string>

namespace engine {
class Sprite;
}

namespace game {

class IUnitAction;
class IValueGetter;

/// A skill that the archer buys with experience during a battle.
class ArcherBattleSkillConfig final : public Asset {
public:
    /// At level L the next one costs A * L * L + B * L + C.
    struct UpgradePriceData {
        float A = 0.0f;
        float B = 0.0f;
        float C = 0.0f;
    };

    std::string Title;
    Ref<Sprite> Icon;                ///< Optional, as are the two actions.
    Ref<IValueGetter> CurrentValue;  ///< What its panel shows; for the experience skill, the multiplier.
    std::string ValueFormat;
    Ref<IUnitAction> InitAction;      ///< At the first purchase.
    Ref<IUnitAction> UpgradedAction;  ///< At every purchase.
    float BonusValue = 0.0f;
    UpgradePriceData UpgradePrice;
    int MaxLevel = -1;  ///< Negative: no limit.
};

}
