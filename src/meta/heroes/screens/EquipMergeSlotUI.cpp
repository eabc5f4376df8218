/*
 * Shows either a price or an item in one icon and darkens it while unfilled. A price starts dark,
 * whereas an item is dark unless it counts as added. Without an item the icon is switched off and
 * keeps its old tap action, so a later filled Init switches it back on.
 */
#include "meta/heroes/screens/EquipMergeSlotUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/shop/IPrice.h"

namespace game {

DESCRIBE(EquipMergeSlotUI, Component) {
    FIELD(Item);
    FIELD(DarkOverlay).Optional();
}

void EquipMergeSlotUI::Init(const Ref<IPrice>& price) {
    Item->Init(price);
    if (DarkOverlay) {
        DarkOverlay->SetActive(true);
    }
}

void EquipMergeSlotUI::Init(const Ref<IPrice>& price, std::function<void()> tap) {
    Init(price);
    Item->SetOnTapAction(std::move(tap));
}

void EquipMergeSlotUI::Init(const Ref<IIconUIData>& item, bool added, std::function<void()> tap) {
    if (DarkOverlay) {
        DarkOverlay->SetActive(!added);
    }
    if (!item) {
        Item->SetActive(false);
        return;
    }
    Item->SetActive(true);
    Item->InitWithoutSpareCount(item);
    Item->SetOnTapAction(std::move(tap));
}

void EquipMergeSlotUI::SetProgress(int progress, int max) {
    Item->SetProgress(progress, max);
}

}
