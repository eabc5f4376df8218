#include "meta/heroes/EquipmentItemConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(EquipmentItemConfig::Skin) {
    FIELD(Name);
    FIELD(Icon);
    FIELD(AddStatValue);
}

DESCRIBE(EquipmentItemConfig, AbstractConfig) {
    FIELD(Icon);
    FIELD(Rarity);
    FIELD(Class);
    FIELD(Description);
    FIELD(Skins);
}

std::string EquipmentItemConfig::Caption() const {
    return Localized(Id());
}

std::string EquipmentItemConfig::GetDescription() const {
    return Description.empty() ? std::string() : Localized(Description);
}

float EquipmentItemConfig::GetBaseStatValue(const EquipmentsConfig& catalogue, int32_t rank) const {
    const EquipmentsConfig::BaseStat& stat = catalogue.GetBaseStat(catalogue.BaseStatType(Class));
    return stat.ValueByRank.Get(Rarity, rank);
}

float EquipmentItemConfig::GetPercentsFromRank(const EquipmentsConfig& catalogue, int32_t rank) const {
    (void)catalogue;
    (void)rank;
    // TODO(heroes): add the base-stat bonus of each active trait at its stars.
    return 100.0F;
}

float EquipmentItemConfig::GetFromSlots(const EquipmentsConfig& catalogue, int32_t level) const {
    if (level < 1) {
        return 0;
    }
    const EquipmentsConfig::BaseStat& stat = catalogue.GetBaseStat(catalogue.BaseStatType(Class));
    return stat.ValueByRank.GetSlotValue(Rarity) * static_cast<float>(level);
}

}
