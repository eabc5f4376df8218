#include "meta/heroes/screens/EquipMergeResultUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/screens/TraitsListView.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/shop/IPrice.h"

namespace game {

DESCRIBE(StatChangeUI, Component) {
    FIELD(Icon);
    FIELD(From);
    FIELD(To);
}

DESCRIBE(EquipStatsCompareUI, Component) {
    FIELD(StatChangeRef);
}

DESCRIBE(EquipMergeResultUI, Component) {
    FIELD(ItemIconUI);
    FIELD(EquipStatsCompare).Optional();
    FIELD(Traits);
}

DESCRIBE(EquipMergeSlotUI, Component) {
    FIELD(Item);
    FIELD(DarkOverlay).Optional();
}

DESCRIBE(EquipMergeSortUI, Component) {
    FIELD(Icon);
}

void EquipMergeResultUI::Init(const Ref<EquipmentItem>& item, const EquipmentItem* previous) {
    ItemIconUI->Init(item);
    // TODO(feature): the compare panel shows the stats that the merge changed, once merges change items.
    Traits->SetTo(*item, previous);
    SetActive(true);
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
    Item->Init(item);
    Item->SetOnTapAction(std::move(tap));
}

void EquipMergeSlotUI::SetProgress(int progress, int max) {
    Item->SetProgress(progress, max);
}

}
