/*
 * Works out what raising an equipment class by one level costs, from four prices that the
 * configuration data supplies.
 */
#include "meta/heroes/EquipUpgradeConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/rewards/resources/MetaResourceBlueprintConfig.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/shop/WalletPrices.h"

namespace game {

DESCRIBE(EquipUpgradeConfig) {
    FIELD(BaseBlueprintPrice);
    FIELD(StepBlueprintPrice);
    FIELD(GoldBaseBlueprintPrice);
    FIELD(GoldStepBlueprintPrice);
}

Ref<ResourcePrice> EquipUpgradeConfig::GetUpgradePrice(const MetaResourcesConfig& resources, EquipmentClass type,
                                                       int32_t level) const {
    Ref<ResourcePrice> price = New<ResourcePrice>();
    // The level is the one being left: level 1 costs the bare base price and level 9 the base plus
    // eight steps, while level 20 costs the gold base plus two gold steps.
    if (level % 10 != 0) {
        price->Config = resources.GetBlueprint(type);
        price->Value = BaseBlueprintPrice + StepBlueprintPrice * (level - 1);
    } else {
        price->Config = resources.GetBlueprint(EquipmentClass::None);
        price->Value = GoldBaseBlueprintPrice + (level / 10) * GoldStepBlueprintPrice;
    }
    return price;
}

}
