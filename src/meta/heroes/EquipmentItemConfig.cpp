#include "meta/heroes/EquipmentItemConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(EquipmentItemConfig::Skin) {
    FIELD(Name);
    FIELD(Icon);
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

}
