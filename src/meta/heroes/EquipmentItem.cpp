#include "meta/heroes/EquipmentItem.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"

namespace game {

DESCRIBE(EquipmentItem) {
    FIELD(Name);
    FIELD(Rank);
    FIELD(Copy);
    FIELD(Slot);
    FIELD(Skin);
    FIELD(Skins);
}

Ref<EquipmentItem> EquipmentItem::Make(const Ref<EquipmentItemConfig>& config) {
    Ref<EquipmentItem> item = New<EquipmentItem>();
    item->Name = config->Id();
    item->_config = config;
    return item;
}

const Ref<EquipmentItemConfig>& EquipmentItem::Config(const EquipmentsConfig& catalogue) {
    if (_config) {
        return _config;
    }
    for (const Ref<EquipmentItemConfig>& config : catalogue.AllItems()) {
        if (config && config->Id() == Name) {
            _config = config;
            return _config;
        }
    }
    _config = catalogue.GetRenamedItem(Name);
    if (_config) {
        Name = _config->Id();
    }
    return _config;
}

void EquipmentItem::ApplyToHero(const EquipmentsConfig& catalogue, Hero& hero, const HeroItem* heroItem, int32_t level,
                                bool applyTraits) const {
    if (_config) {
        _config->ApplyToHero(catalogue, hero, heroItem, Rank, level, Skin, applyTraits);
    }
}

int32_t EquipmentItem::GetSortingOrder() const {
    const int32_t rarity = _config ? static_cast<int32_t>(_config->Rarity) : 0;
    const int32_t order = Rank + 100 * rarity;
    return Rank == -1 ? order - 100000 : order;
}

}
