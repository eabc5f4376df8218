#include "meta/heroes/screens/TransferItemUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/screens/ItemMainStat.h"
#include "meta/menu/ItemIconUI.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(TransferItemUI, Component) {
    FIELD(ModalWindow);
    FIELD(ItemIconUI);
    FIELD(FromItemIconUI);
    FIELD(UpperCap);
    FIELD(ConfirmationLevelCap).Optional();
    FIELD(ItemMainStat).Optional();
    FIELD(FromItemMainStat).Optional();
    FIELD(TransferRewards).Optional();
    METHOD(OnTransfer);
    METHOD(OnDoNotTransfer);
    METHOD(OnConfirmTransfer);
}

void TransferItemUI::Init(const Ref<EquipmentItem>& item, const Ref<EquipmentItem>& fromItem, int slot) {
    UpperCap->SetActive(false);
    Item = item;
    FromItem = fromItem;
    Slot = slot;
    ItemIconUI->Init(item);
    FromItemIconUI->Init(fromItem);
    if (ItemMainStat) {
        ItemMainStat->SetTo(*item);
    }
    if (FromItemMainStat) {
        FromItemMainStat->SetTo(*fromItem);
    }
}

void TransferItemUI::OnTransfer() {
    // TODO(feature): what a transfer moves between the items, once the equipment can transfer.
}

void TransferItemUI::OnDoNotTransfer() {
    ModalWindow->Close();
}

void TransferItemUI::OnConfirmTransfer() {
    ModalWindow->Close();
}

}
