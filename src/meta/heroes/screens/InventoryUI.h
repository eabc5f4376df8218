#pragma once

#include "engine/ui/RecyclingList.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/screens/InventoryCurrentItems.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace game {

class EquipmentItemDetails;
class InventoryRowView;
class InventoryTitleView;
class ItemIconUI;

/// The scrolling grid of the equipment screen: every owned item and inventory resource in titled sections, sorted
/// one of three ways, with their marks. A tap opens the item's details. It changes nothing itself.
class InventoryUI final : public BehaviourWithPlayerProfile, public IListSource {
public:
    using ItemRule = std::function<bool(IEquipmentItemUIData&)>;

    bool DontSplitBySections = false;
    Handle<InventoryTitleView> TitleViewTemplate;
    Handle<InventoryRowView> RowViewTemplate;
    Handle<InventoryRowView> RowResourcesViewTemplate;
    Handle<RecyclingList> Scroller;
    InventoryCurrentItems CurrentItems;
    bool CheckIsWearable = true;
    Handle<EquipmentItemDetails> ItemDetails;  ///< Optional.
    int OrderIndex = 0;
    bool Started = false;

    static constexpr std::array<const char*, 3> Orders = {"equip_ui.sort_by_rarity", "equip_ui.sort_by_level",
                                                          "equip_ui.sort_by_type"};

    // Hooks a host screen may set.
    std::function<void(const Ref<IEquipmentItemUIData>&)> OnTapToItemAction;
    ItemRule ItemFitler;
    ItemRule IsItemSelected;
    ItemRule IsItemLocked;
    std::function<EquipComponent::EquipBudgeType(IEquipmentItemUIData&)> GetBudge;
    std::function<int(IEquipmentItemUIData&)> GetItemOrder;

    /// Rebuilds from the profile: the owned items, then the inventory resources, sorted.
    void Sync();
    void SetTo(std::vector<Ref<IEquipmentItemUIData>> items);
    void OnChangeSortOrder();
    std::string GetOrderLocalizedText() const;
    /// Ascending keys put higher rarity and rank first.
    int OrderBy(IEquipmentItemUIData& item) const;

    int GetNumberOfCells() override;
    float GetCellViewSize(int dataIndex) override;
    Handle<ListCell> GetCellView(RecyclingList& list, int dataIndex) override;
    void UpdateTitleRowView(InventoryTitleView& view, int dataIndex);
    void UpdateInvetoryRowView(InventoryRowView& view, int dataIndex);

    void OnTapToItem(const Ref<IEquipmentItemUIData>& item);
    EquipComponent::EquipBudgeType GetBudgeType(IEquipmentItemUIData& item) const;
    bool IsWearable(IEquipmentItemUIData& item) const;

    /// The icon of the first item of that configuration, or of the first item not worn when none is given.
    Handle<SceneObject> GetFirstEquipmentView(const EquipmentItemConfig* config) const;
    /// None while its row is not on screen.
    Handle<ItemIconUI> IconOfItem(const IEquipmentItemUIData* item) const;
    void ScrollToItem(const IEquipmentItemUIData* item);
    void ScrollToTop();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDestroyed() override;
};

}
