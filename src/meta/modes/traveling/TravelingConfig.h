#pragma once

#include "core/services/SpreadsheetConfigAsset.h"
#include "core/services/SpreadsheetGrids.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace game {

class FeatureConfig;
class IReward;

/// Traveling: the multipliers on offer with their energy cost, the journey's length and the gold and blueprints a
/// journey pays at each idle-chest level. Content: configs/Modes/TravelingConfig.
class TravelingConfig final : public SpreadsheetConfigAsset {
public:
    /// One choice of the window.
    struct MultiplierData {
        int Multiplier = 1;
        int EnergyCost = 0;
    };

    Ref<FeatureConfig> Feature;
    Handle<SceneObject> UI;  ///< The traveling window.
    int TravelingTime = 10;  ///< Seconds.
    int DefaultMultiplierIndex = 0;
    std::vector<MultiplierData> Multipliers;
    Ref<IReward> BlueprintRewardTemplate;
    GridFloat Table;  ///< Column 0 idle-chest level, 1 gold, 2 blueprints.

    /// On the line through the table's rows: flat below the first level, the last segment continued past the last.
    float GetGoldFor(int level) const;
    float GetBlueprintsFor(int level) const;
    void CheckContent() const;
};

}
