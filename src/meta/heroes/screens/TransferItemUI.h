#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace game {

class EquipmentItem;
class ItemIconUI;
class ItemMainStat;
class ModalWindow;
class RankLabel;

/// The popup that moves the ranks of a worn item onto another of its class, which is then worn in its
/// place: the worn item as it is, the other as it would be, with their main stats, and the cap mark when the ranks
/// reach the highest.
class TransferItemUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ModalWindow> ModalWindow;
    Handle<ItemIconUI> ItemIconUI;
    Handle<game::ItemIconUI> FromItemIconUI;
    Handle<SceneObject> UpperCap;
    Handle<SceneObject> ConfirmationLevelCap;     ///< Optional.
    Handle<game::ItemMainStat> ItemMainStat;      ///< Optional.
    Handle<game::ItemMainStat> FromItemMainStat;  ///< Optional.
    Handle<game::RankLabel> RankLabel;            ///< Optional: the rank the item gets.
    Handle<game::RankLabel> FromRankLabel;        ///< Optional: the rank the worn item passes on.
    std::vector<Handle<game::ItemIconUI>> TransferRewards;
    Ref<EquipmentItem> Item;
    Ref<EquipmentItem> FromItem;
    int Slot = -1;

    void Init(const Ref<EquipmentItem>& item, const Ref<EquipmentItem>& fromItem, int slot);
    /// Moves the ranks, wears the item in Slot and closes; a refused transfer leaves the popup open.
    void OnTransfer();
    void OnDoNotTransfer();
    void OnConfirmTransfer();

private:
    /// Item as the transfer would leave it, worn in Slot.
    Ref<EquipmentItem> Transferred() const;
};

}
