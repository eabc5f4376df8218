#pragma once

#include "engine/reflect/TypeInfo.h"
#include "meta/heroes/EquipmentClass.h"

#include <cstdint>

namespace game {

class MetaResourcesConfig;
class ResourcePrice;

/// The blueprint prices of class levels: every tenth level costs shared blueprints, the others the class's own.
struct EquipUpgradeConfig {
    int32_t BaseBlueprintPrice = 0;
    int32_t StepBlueprintPrice = 0;
    int32_t GoldBaseBlueprintPrice = 0;
    int32_t GoldStepBlueprintPrice = 0;

    /// The price of raising the class from level to level + 1, in the blueprints of the wallet's configuration.
    Ref<ResourcePrice> GetUpgradePrice(const MetaResourcesConfig& resources, EquipmentClass type, int32_t level) const;
};

}
