/*
 * Fills one stat line for an equipment item. SetTo takes the class of the item from its config,
 * looks up the base stat of that class for the icon and caption, and asks the profile's
 * EquipComponent for the value. A worn item gets that value split in two parts, any other item
 * gets one number.
 */
#include "meta/heroes/screens/ItemMainStat.h"

#include "core/extensions/StringExtensions.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(ItemMainStat, Component) {
    FIELD(Icon);
    FIELD(IconText).Optional();
    FIELD(Text);
    FIELD(UseSimpleDigits);
}

void ItemMainStat::SetTo(const IEquipmentItemUIData& item) {
    // Another kind of IEquipmentItemUIData gives null here, and the line keeps what it showed
    // before.
    auto* equipment = dynamic_cast<EquipmentItem*>(const_cast<IEquipmentItemUIData*>(&item));
    if (!equipment) {
        return;
    }
    const EquipComponent& equip = Profile().Equip();
    const EquipmentsConfig& catalogue = *equip.Config();
    const EquipmentItemConfig& config = *equipment->Config(catalogue);
    const EquipmentsConfig::BaseStat& stat = catalogue.GetBaseStat(catalogue.BaseStatType(config.Class));
    Icon->SetSprite(stat.Icon);
    const std::string caption = Localized(stat.Caption);
    if (IconText) {
        IconText->SetText(caption);
    }
    const int value = static_cast<int>(equip.GetItemStatValue(equipment, false));
    std::string text;
    if (equipment->Equipped()) {
        // Both numbers are whole before the subtraction, so the two parts add up to value: 120
        // with a slot share of 20 reads 100 and a green 20.
        const int slot = static_cast<int>(config.GetFromSlots(catalogue, equip.GetLevel(config.Class)));
        text = Format("{0}<color=green>+{1}</color>", std::to_string(value - slot),
                      StringExtensions::ToCurrenyString(slot));
    } else {
        text = StringExtensions::ToCurrenyString(value);
    }
    Text->SetText(UseSimpleDigits ? text : text + " " + caption);
}

}
