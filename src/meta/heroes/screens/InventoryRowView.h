#pragma once

#include "engine/ui/RecyclingList.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/IEquipmentItemUIData.h"

#include <functional>
#include <vector>

namespace game {

class ItemIconUI;

/// A row of item icons in the inventory's list.
class InventoryRowView final : public ListCell {
public:
    using ItemRule = std::function<bool(IEquipmentItemUIData&)>;
    using BadgeRule = std::function<EquipComponent::EquipBudgeType(IEquipmentItemUIData&)>;
    using TapAction = std::function<void(const Ref<IEquipmentItemUIData>&)>;

    std::vector<Handle<ItemIconUI>> Cells;  ///< One a column.
    std::function<void(InventoryRowView&, int)> Refresh;

    /// Without an item at a column its icon is hidden; an absent rule reads false or None.
    void SetTo(const std::vector<Ref<IEquipmentItemUIData>>& items, const ItemRule& selected, const ItemRule& locked,
               const BadgeRule& badge, const TapAction& tap, const ItemRule& wearable);
    /// Keeps the callback and the index, then refreshes.
    void SetRefreshData(std::function<void(InventoryRowView&, int)> refresh, int dataIndex);
    void RefreshCellView() override;

private:
    void ShowItem(ItemIconUI& icon, const Ref<IEquipmentItemUIData>& item, const ItemRule& selected,
                  const ItemRule& locked, const BadgeRule& badge, const TapAction& tap, const ItemRule& wearable);
};

}
