#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace game {

class EquipmentItem;
class ItemIconUI;
class ItemMainStat;
class ModalWindow;

/// The view of moving what one item has gained onto another: both items with their main stats.
class TransferItemUI final : public Component {
public:
    Handle<game::ModalWindow> ModalWindow;
    Handle<ItemIconUI> ItemIconUI;
    Handle<game::ItemIconUI> FromItemIconUI;
    Handle<SceneObject> UpperCap;
    Handle<SceneObject> ConfirmationLevelCap;     ///< Optional.
    Handle<game::ItemMainStat> ItemMainStat;      ///< Optional.
    Handle<game::ItemMainStat> FromItemMainStat;  ///< Optional.
    std::vector<Handle<game::ItemIconUI>> TransferRewards;
    Ref<EquipmentItem> Item;
    Ref<EquipmentItem> FromItem;
    int Slot = -1;

    void Init(const Ref<EquipmentItem>& item, const Ref<EquipmentItem>& fromItem, int slot);
    void OnTransfer();
    void OnDoNotTransfer();
    void OnConfirmTransfer();
};

}
