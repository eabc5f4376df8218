#include "meta/heroes/EquipmentsConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipmentItemConfig.h"

namespace game {

DESCRIBE(EquipmentsConfig, Asset) {
    FIELD(MeleeWeapons);
    FIELD(RangedWeapons);
    FIELD(Helmets);
    FIELD(Armors);
    FIELD(Gloves);
    FIELD(Boots);
}

std::vector<Ref<EquipmentItemConfig>> EquipmentsConfig::AllItems() const {
    std::vector<Ref<EquipmentItemConfig>> items;
    for (const auto* list : {&MeleeWeapons, &RangedWeapons, &Helmets, &Armors, &Gloves, &Boots}) {
        items.insert(items.end(), list->begin(), list->end());
    }
    return items;
}

}
