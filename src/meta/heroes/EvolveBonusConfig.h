#pragma once

#include "core/services/SpreadsheetGrids.h"
#include "engine/reflect/Asset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class IUnitAction;

/// How rare an evolve bonus is: its group in the rule that keeps a group's levels close, and its background.
enum class EvolveBonusRarity { Common = 0, Epic = 1, Legendary = 2 };

/// One bonus that the player's evolve level grants: a value curve over its bonus level, its weight in the random
/// level-up, its texts and what it does on the battle hero.
class EvolveBonusConfig : public Asset {
public:
    int Id = 0;
    std::string ValueText;     ///< A text key with "{0}"; empty: the bare number.
    std::string AddValueText;  ///< The same for an added value.
    bool SimplifyValue = false;
    EvolveBonusRarity Rarity = EvolveBonusRarity::Common;
    float WeightStart = 0;  ///< Below the campaign level where the start weights end.
    float Weight = 0;
    Ref<Sprite> Icon;
    bool ApplyAsRelativePercent = false;  ///< The bonus is a percentage of the value it raises.
    Ref<IUnitAction> OnAddAction;         ///< Run on the battle hero while the bonus level is at least 1.
    std::vector<int32_t> CustomLevels;
    std::vector<float> CustomValues;
    std::string Range;  ///< Non-empty: the values come from Levels and Values.
    std::vector<int32_t> Columns;
    int32_t WeightRow = 0;
    GridInt Levels;
    GridFloat Values;

    bool ShouldUseGoogleSheets() const { return !Range.empty(); }
    /// The value of the curve at a bonus level.
    float GetBonusValue(int32_t level) const;

    /// The balance sheet's cell of the start weight; empty below row 1.
    std::string WeightCellStart() const;
    std::string WeightCell() const;

    std::string Title() const;
    std::string GetTitle() const;
    std::string Description() const;
    std::string GetDescription(const std::string& valueText) const;
    std::string GetDescription(int32_t level) const;
    std::string OfferTooltipText() const;
    std::string GetOfferTooltipText(const std::string& valueText) const;
    std::string GetAddValueTextForLevel(int32_t level) const;
    std::string GetAddValueTextForValue(float value) const;
    std::string GetValueTextForValue(float value) const;

private:
    std::string NumberText(float value, const std::string& format) const;
};

}
