/*
 * Previews what an item becomes when it takes over the rank of another, and carries out the
 * transfer. Init stores both items and the slot, builds the result with Transferred and fills the
 * views from it; the real items go unchanged until OnTransfer calls TransferRank. Init has to run
 * first, since OnTransfer works on the stored items.
 */
#include "meta/heroes/screens/TransferItemUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/screens/ItemMainStat.h"
#include "meta/heroes/screens/RankLabel.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/HeroRequests.h"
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
    FIELD(RankLabel).Optional();
    FIELD(FromRankLabel).Optional();
    METHOD(OnTransfer);
    METHOD(OnDoNotTransfer);
    METHOD(OnConfirmTransfer);
}

void TransferItemUI::Init(const Ref<EquipmentItem>& item, const Ref<EquipmentItem>& fromItem, int slot) {
    UpperCap->SetActive(false);
    Item = item;
    FromItem = fromItem;
    Slot = slot;
    const Ref<EquipmentItem> transferred = Transferred();
    ItemIconUI->InitWithoutSpareCount(transferred);
    FromItemIconUI->InitWithoutSpareCount(fromItem);
    // The cap mark goes by the rank after the transfer, not the present one: with a RankMax of 5,
    // a result of 5 shows it.
    UpperCap->SetActive(transferred->Rank >= Profile().Equip().Config()->RankMax);
    if (ItemMainStat) {
        ItemMainStat->SetTo(*transferred);
    }
    if (FromItemMainStat) {
        FromItemMainStat->SetTo(*fromItem);
    }
    if (RankLabel) {
        RankLabel->SetTo(transferred->RarityUI(), transferred->Rank);
    }
    if (FromRankLabel) {
        FromRankLabel->SetTo(fromItem->RarityUI(), fromItem->Rank);
    }
}

// Builds a separate item for display. Its rank and leftover copies come from adding the copies
// contained in FromItem's ranks to Item; slot and skin are set by hand because Make is given only
// the config.
Ref<EquipmentItem> TransferItemUI::Transferred() const {
    const EquipComponent& equip = Profile().Equip();
    Ref<EquipmentItem> transferred = EquipmentItem::Make(Item->Config());
    const EquipComponent::RankWithCopies after = equip.GetRankAfterCopies(*Item, equip.GetCopiesInRanks(*FromItem));
    transferred->Rank = after.Rank;
    transferred->Copy = after.Copy;
    transferred->Slot = Slot;
    transferred->Skin = Item->Skin;
    return transferred;
}

void TransferItemUI::OnTransfer() {
    EquipComponent& equip = Profile().Equip();
    // A refused transfer leaves the window open and equips nothing.
    if (!equip.TransferRank(Item.Get(), FromItem.Get())) {
        return;
    }
    // A negative slot means transfer only; from 0 up the item is also put on, and the hero info is
    // updated after that.
    if (Slot >= 0) {
        equip.EquipItem(*Item, Slot);
        Profile().Server().Heroes().UpdateHeroInfo();
    }
    ModalWindow->Close();
}

void TransferItemUI::OnDoNotTransfer() {
    ModalWindow->Close();
}

void TransferItemUI::OnConfirmTransfer() {
    ModalWindow->Close();
}

}
