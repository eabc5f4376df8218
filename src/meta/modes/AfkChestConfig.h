#pragma once

#include "core/services/SpreadsheetGrids.h"
#include "engine/reflect/Asset.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace game {

class EvolveBonusConfig;
class FeatureConfig;
class IReward;

/// The idle chest's rates, capacity and level-ups. Rates are amounts a day, read from `Table` by the chest level.
/// Content: configs/Modes/AfkChestConfig.
class AfkChestConfig final : public Asset {
public:
    /// A level-up at FirstLevelUp and then every Period campaign levels.
    struct PeriodicLevelUpData {
        int FirstLevelUp = 0;
        int Period = 1;
    };

    Ref<FeatureConfig> Feature;
    Handle<SceneObject> UI;  ///< The chest window.
    int FullCapacitySeconds = 0;
    int StartSeconds = 0;           ///< Already in the chest when it is first opened.
    int LockCollectionSeconds = 0;  ///< Collection needs more than this.
    int NotificationSeconds = 0;
    std::vector<int> PresetLevelUps;  ///< Campaign levels, ascending.
    std::vector<PeriodicLevelUpData> PeriodicLevelUps;
    Ref<EvolveBonusConfig> EvolveGoldBonus;        ///< Optional.
    Ref<EvolveBonusConfig> EvolveBlueprintsBonus;  ///< Optional.
    Ref<EvolveBonusConfig> EvolveTimeBonus;        ///< Optional: minutes of capacity.
    Ref<IReward> BlueprintRewardTemplate;
    float GoldIdleHoursMultiplier = 1.0f;
    float BlueprintsIdleHoursMultiplier = 1.0f;
    GridFloat Table;  ///< Column 0 chest level, 1 gold a day, 2 blueprints a day.

    void CheckContent() const;
};

}
