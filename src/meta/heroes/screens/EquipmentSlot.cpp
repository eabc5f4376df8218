/*
 * Draws one equipment slot from the item it is given and the state of the player's equipment.
 * SetTo does all the work and has to be called again after a change, since nothing here listens
 * for one.
 */
#include "meta/heroes/screens/EquipmentSlot.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(EquipmentSlot, Component) {
    FIELD(Index);
    FIELD(Back).Optional();
    FIELD(Icon);
    FIELD(Budge).Optional();
    FIELD(Level);
}

void EquipmentSlot::SetTo(const Ref<EquipmentItem>& item, int level) {
    Item = item;
    if (!Icon) {
        return;
    }
    const EquipComponent& equip = Profile().Equip();
    const auto type = static_cast<EquipmentClass>(Index);
    // A level of 0 is replaced by the class's own level, while 5 is shown as given. An empty slot
    // shows its level too.
    if (level < 1) {
        level = equip.GetLevel(type);
    }
    Level->SetText(Localized("common.level_short", level));
    const EquipmentsConfig::SlotColorsData& colors = equip.Config()->SlotColors;
    if (item) {
        Icon->SetActive(true);
        Icon->Init(item);
        // A worn item needs no count of its spare copies here.
        Icon->SetAmount({});
        if (Budge) {
            Budge->SetActive(equip.CanUpgradeEquipmentLevel(item.Get()));
        }
        if (Back) {
            // The background follows the class upgrade check and the mark above follows the item's
            // level check, so the two can differ.
            Back->SetColor(equip.CanUpgradeClass(item->Class()) ? colors.CanUpgrade : colors.Normal);
        }
    } else {
        if (Back) {
            Back->SetColor(colors.Empty);
        }
        if (Budge) {
            Budge->SetActive(false);
        }
        RemoveIcon();
    }
    // Set last, after the icon's Init, so a tap on the slot's icon runs this empty action.
    Icon->SetOnTapAction([] {});
}

void EquipmentSlot::RemoveIcon() {
    Icon->SetActive(false);
}

}
