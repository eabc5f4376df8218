/*
 * Turns a bonus level into a number and that number into player text. The level goes through one
 * of two curves in GetBonusValue, the number through NumberText, and the result fills the argument
 * of a localised description. Text keys are built from the asset name, so renaming the asset
 * changes which texts are looked up. Nothing here keeps state between calls.
 */
#include "meta/heroes/EvolveBonusConfig.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "core/extensions/StringExtensions.h"
#include "core/math/MathUtils.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE_ENUM(EvolveBonusRarity, Common, Epic, Legendary);

DESCRIBE(EvolveBonusConfig, Asset) {
    FIELD(Id);
    FIELD(ValueText).Optional();
    FIELD(AddValueText).Optional();
    FIELD(SimplifyValue).Optional();
    FIELD(Rarity).Optional();
    FIELD(WeightStart).Optional();
    FIELD(Weight).Optional();
    FIELD(Icon).Optional();
    FIELD(ApplyAsRelativePercent).Optional();
    FIELD(OnAddAction).Optional();
    FIELD(CustomLevels).Optional();
    FIELD(CustomValues).Optional();
    FIELD(Range).Optional();
    FIELD(Columns).Optional();
    FIELD(WeightRow).Optional();
    FIELD(Levels).Optional();
    FIELD(Values).Optional();
}

// A non-empty Range selects the first column of Levels and Values; otherwise the curve comes from
// CustomLevels and CustomValues. The two sources are never mixed.
float EvolveBonusConfig::GetBonusValue(int32_t level) const {
    if (ShouldUseGoogleSheets()) {
        return MathUtils::Lerp(level, Levels.Column(0), Values.Column(0));
    }
    return MathUtils::Lerp(level, CustomLevels, CustomValues);
}

std::string EvolveBonusConfig::WeightCellStart() const {
    // Row 7 gives 'Evolve'!B7 here and 'Evolve'!C7 in WeightCell; the default row 0 gives an empty
    // string in both.
    return WeightRow < 1 ? std::string() : Format("'Evolve'!B{0}", WeightRow);
}

std::string EvolveBonusConfig::WeightCell() const {
    return WeightRow < 1 ? std::string() : Format("'Evolve'!C{0}", WeightRow);
}

std::string EvolveBonusConfig::Title() const {
    return "evolve.bonus." + std::string(AssetName()) + ".title";
}

std::string EvolveBonusConfig::GetTitle() const {
    return LocalizationExtensions::Localized(Title());
}

std::string EvolveBonusConfig::Description() const {
    return "evolve.bonus." + std::string(AssetName()) + ".description";
}

std::string EvolveBonusConfig::GetDescription(const std::string& valueText) const {
    return LocalizationExtensions::Localized(Description(), valueText);
}

std::string EvolveBonusConfig::GetDescription(int32_t level) const {
    // Two texts are nested: the number first fills AddValueText, and that result then fills the
    // description.
    return GetDescription(GetAddValueTextForValue(GetBonusValue(level)));
}

std::string EvolveBonusConfig::OfferTooltipText() const {
    return "evolve.bonus." + std::string(AssetName()) + ".offer_tooltip";
}

std::string EvolveBonusConfig::GetOfferTooltipText(const std::string& valueText) const {
    return LocalizationExtensions::Localized(OfferTooltipText(), valueText);
}

std::string EvolveBonusConfig::GetAddValueTextForLevel(int32_t level) const {
    return GetAddValueTextForValue(GetBonusValue(level));
}

std::string EvolveBonusConfig::GetAddValueTextForValue(float value) const {
    return NumberText(value, AddValueText);
}

std::string EvolveBonusConfig::GetValueTextForValue(float value) const {
    return NumberText(value, ValueText);
}

std::string EvolveBonusConfig::NumberText(float value, const std::string& format) const {
    const std::string number = SimplifyValue ? StringExtensions::ToCurrenyString(value) : Format("{0:F0}", value);
    // An empty format skips localisation, so a value of 5 without SimplifyValue is just "5".
    return format.empty() ? number : LocalizationExtensions::Localized(format, number);
}

}
