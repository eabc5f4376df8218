/*
 * Describes a trader entry's fields and works out its slot and caption from whichever of the pet
 * and item references is set.
 */
#include "meta/events/survival/SurvivalEquipConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/PetConfig.h"

namespace game {

DESCRIBE(SurvivalEquipConfig, Asset) {
    FIELD(Id);
    FIELD(Rarity);
    FIELD(Rank);
    FIELD(Level).Optional();
    FIELD(Item).Optional();
    FIELD(Pet).Optional();
    FIELD(Price);
    FIELD(Weight);
    FIELD(WeightByWave).Optional();
}

// The pet is tested first, so an entry with both references counts as a pet and gives 6; one with
// neither gives -1.
std::int32_t SurvivalEquipConfig::Slot() const {
    if (Pet) {
        return PetSlotIndex;
    }
    return Item ? static_cast<std::int32_t>(Item->Class) : -1;
}

std::string SurvivalEquipConfig::Caption() const {
    if (Pet) {
        return Pet->Caption();
    }
    return Item ? Item->Caption() : std::string();
}

}
