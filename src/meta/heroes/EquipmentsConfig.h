#pragma once

#include "engine/reflect/Asset.h"

#include <vector>

namespace game {

class EquipmentItemConfig;

/// Every equipment item of the game, by class.
class EquipmentsConfig final : public Asset {
public:
    std::vector<Ref<EquipmentItemConfig>> MeleeWeapons;
    std::vector<Ref<EquipmentItemConfig>> RangedWeapons;
    std::vector<Ref<EquipmentItemConfig>> Helmets;
    std::vector<Ref<EquipmentItemConfig>> Armors;
    std::vector<Ref<EquipmentItemConfig>> Gloves;
    std::vector<Ref<EquipmentItemConfig>> Boots;

    /// All of the lists above, in that order.
    std::vector<Ref<EquipmentItemConfig>> AllItems() const;
};

}
