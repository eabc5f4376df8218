/*
 * Describes the idle chest's configuration fields and checks the content that AfkChestComponent
 * relies on.
 */
#include "meta/modes/AfkChestConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/EvolveBonusConfig.h"
#include "meta/rewards/IReward.h"

namespace game {

DESCRIBE(AfkChestConfig::PeriodicLevelUpData) {
    FIELD(FirstLevelUp);
    FIELD(Period);
}

DESCRIBE(AfkChestConfig, Asset) {
    FIELD(Feature);
    FIELD(UI);
    FIELD(FullCapacitySeconds);
    FIELD(StartSeconds);
    FIELD(LockCollectionSeconds);
    FIELD(NotificationSeconds);
    FIELD(PresetLevelUps);
    FIELD(PeriodicLevelUps);
    FIELD(EvolveGoldBonus).Optional();
    FIELD(EvolveBlueprintsBonus).Optional();
    FIELD(EvolveTimeBonus).Optional();
    FIELD(BlueprintRewardTemplate);
    FIELD(GoldIdleHoursMultiplier).Optional();
    FIELD(BlueprintsIdleHoursMultiplier).Optional();
    FIELD(Table);
}

void AfkChestConfig::CheckContent() const {
    // TableValue looks levels up in column 0 and reads gold from column 1 and blueprints from
    // column 2, without checking that they exist.
    if (Table.ColumnsCount() < 3 || Table.Column(0).empty()) {
        Throw("The idle chest's table needs the level, gold and blueprint columns and a row");
    }
    for (const PeriodicLevelUpData& periodic : PeriodicLevelUps) {
        // GetChestLevelFor divides by Period and passes over a value of 0 or less, so such an
        // entry would add no levels and give no sign of it.
        if (periodic.Period < 1) {
            Throw("A periodic level-up of the idle chest needs a period of 1 or more");
        }
    }
}

}
