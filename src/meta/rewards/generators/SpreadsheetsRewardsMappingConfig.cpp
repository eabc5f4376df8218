/*
 * Registers the mapping's fields for loading and looks up value getters by name.
 */
#include "meta/rewards/generators/SpreadsheetsRewardsMappingConfig.h"

#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/EvolveBonusConfig.h"

namespace game {

DESCRIBE(SpreadsheetsRewardsMappingConfig::RewardWithName) {
    FIELD(Name);
    FIELD(Reward);
    FIELD(EvolveChanceBonus).Optional();
    FIELD(ApplyArenaFeatureAddChance);
    FIELD(ArenaFeatureAddChance);
}

DESCRIBE(SpreadsheetsRewardsMappingConfig::CustomValues) {
    FIELD(Name);
    FIELD(Value);
}

DESCRIBE(SpreadsheetsRewardsMappingConfig, Asset) {
    FIELD(Rewards);
    FIELD(Values);
}

Ref<IValueGetter> SpreadsheetsRewardsMappingConfig::GetValue(std::string_view name) const {
    for (const CustomValues& entry : Values) {
        if (entry.Name == name) {
            // The scan follows the configured order, so a later entry with the same name is never
            // reached. A matching entry with no Value gives null, just like an unknown name.
            return entry.Value;
        }
    }
    return nullptr;
}

}
