/*
 * Turns table columns into payouts: both lookups use column 0 as the level axis and another column
 * as the values, which is why the content check insists on equally long, non-empty columns.
 */
#include "meta/modes/traveling/TravelingConfig.h"

#include "core/math/MathUtils.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/rewards/IReward.h"

namespace game {

DESCRIBE(TravelingConfig::MultiplierData) {
    FIELD(Multiplier);
    FIELD(EnergyCost);
}

DESCRIBE(TravelingConfig, SpreadsheetConfigAsset) {
    FIELD(Feature);
    FIELD(UI);
    FIELD(TravelingTime);
    FIELD(DefaultMultiplierIndex);
    FIELD(Multipliers);
    FIELD(BlueprintRewardTemplate);
    FIELD(Table);
}

float TravelingConfig::GetGoldFor(int level) const {
    // With rows of 100 gold at level 1 and 200 at level 11, level 6 gives 150 and level 21 gives
    // 300.
    return MathUtils::Lerp(level, Table.Column(0), Table.Column(1));
}

float TravelingConfig::GetBlueprintsFor(int level) const {
    return MathUtils::Lerp(level, Table.Column(0), Table.Column(2));
}

void TravelingConfig::CheckContent() const {
    if (Table.ColumnsCount() < 3 || Table.Column(0).empty()) {
        Throw("Traveling needs a table of levels, gold and blueprints");
    }
    if (Table.Column(1).size() != Table.Column(0).size() || Table.Column(2).size() != Table.Column(0).size()) {
        Throw("Traveling's table needs as many gold and blueprint values as levels");
    }
    // The window indexes this list with a bounds-checked at(), which throws when there is no
    // entry.
    if (Multipliers.empty()) {
        Throw("Traveling needs a multiplier");
    }
}

}
