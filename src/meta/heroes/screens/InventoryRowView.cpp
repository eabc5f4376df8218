/*
 * Fills one row of icons and leaves every decision to the host, which hands in rules for
 * selection, lock, badge, wearability and tap. Through SetRefreshData the host also leaves a
 * callback and a row index; RefreshCellView calls it back with that index, and the host is
 * expected to answer with SetTo.
 */
#include "meta/heroes/screens/InventoryRowView.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemIconUI.h"

namespace game {

DESCRIBE(InventoryRowView, ListCell) {
    FIELD(Cells);
}

void InventoryRowView::SetTo(const std::vector<Ref<IEquipmentItemUIData>>& items, const ItemRule& selected,
                             const ItemRule& locked, const BadgeRule& badge, const TapAction& tap,
                             const ItemRule& wearable) {
    // Walks the icons, not the items: a short row hides its spare icons, and items beyond the last
    // icon are not shown.
    for (size_t index = 0; index < Cells.size(); ++index) {
        ItemIconUI& icon = *Cells[index];
        if (index >= items.size()) {
            icon.SetActive(false);
            continue;
        }
        ShowItem(icon, items[index], selected, locked, badge, tap, wearable);
    }
}

void InventoryRowView::ShowItem(ItemIconUI& icon, const Ref<IEquipmentItemUIData>& item, const ItemRule& selected,
                                const ItemRule& locked, const BadgeRule& badge, const TapAction& tap,
                                const ItemRule& wearable) {
    // A reused row may have hidden this icon for an earlier, shorter set of items.
    icon.SetActive(true);
    const bool isSelected = selected ? selected(*item) : false;
    const EquipComponent::EquipBudgeType mark = badge ? badge(*item) : EquipComponent::EquipBudgeType::None;
    const bool isWearable = wearable ? wearable(*item) : false;
    // The single badge value feeds both flags, so the arrow and the marker are never shown
    // together.
    icon.Init(item, item->Equipped(), isWearable, isSelected, mark == EquipComponent::EquipBudgeType::Arrow,
              mark == EquipComponent::EquipBudgeType::Marker, item->CanEquip());
    // The action and the item are captured by copy, because the parameters are references and a
    // tap comes long after this call.
    icon.SetOnTapAction([tap, item] {
        if (tap) {
            tap(item);
        }
    });
    icon.SetLocked(locked ? locked(*item) : false);
    if (item->CanEquip()) {
        icon.SetAmount({});
    }
    // A negative parts count means there is no progress to show; zero still shows it.
    if (item->PartsCount() >= 0) {
        icon.SetProgress(item->PartsCount(), item->RequiredParts());
    }
}

void InventoryRowView::SetRefreshData(std::function<void(InventoryRowView&, int)> refresh, int dataIndex) {
    Refresh = std::move(refresh);
    DataIndex = dataIndex;
    RefreshCellView();
}

void InventoryRowView::RefreshCellView() {
    if (Refresh) {
        Refresh(*this, DataIndex);
    }
}

}
