/*
 * Turns a bonus's level into its value and its texts, with the value passed into the localized
 * description.
 */
#include "meta/modes/rollback/RollbackChainBonusConfig.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "engine/reflect/Describe.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(RollbackChainBonusConfig, Asset) {
    FIELD(Id);
    FIELD(Icon).Optional();
    FIELD(OnAddAction).Optional();
    FIELD(BonusValues);
}

float RollbackChainBonusConfig::GetBonusValue(int level) const {
    if (level < 1 || BonusValues.empty()) {
        return 0.0f;
    }
    // Levels count from 1 and the list from 0: with three values, level 2 reads index 1 and level
    // 5 is clamped to index 2.
    const int index = std::clamp(level - 1, 0, MaxLevel() - 1);
    return BonusValues[index];
}

std::string RollbackChainBonusConfig::TitleKey() const {
    // The key follows the asset's name, so renaming the asset needs matching localization keys.
    return "rollback.bonus." + std::string(AssetName()) + ".title";
}

std::string RollbackChainBonusConfig::DescriptionKey() const {
    return "rollback.bonus." + std::string(AssetName()) + ".description";
}

std::string RollbackChainBonusConfig::Title() const {
    return Localized(TitleKey());
}

std::string RollbackChainBonusConfig::Description(int level) const {
    return Localized(DescriptionKey(), GetBonusValue(level));
}

}
