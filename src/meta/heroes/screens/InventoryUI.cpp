/*
 * Feeds the recycling list with the player's equipment and resources. Sync gathers and sorts the
 * items, SetTo filters them and has CurrentItems lay them out, and the list is then reloaded or
 * only refreshed. The list asks back for the number, height and view of its cells, and each view
 * holds a callback that reads CurrentItems again by index. Hooks are read while syncing and
 * drawing, so a host that changes the filter or the order hook must sync again.
 */
#include "meta/heroes/screens/InventoryUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/IEquipmentItemUIInfoPopup.h"
#include "meta/heroes/ResourceEquipmentItem.h"
#include "meta/heroes/screens/EquipmentItemDetails.h"
#include "meta/heroes/screens/InventoryRowView.h"
#include "meta/heroes/screens/InventoryTitleView.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(InventoryUI, Component) {
    FIELD(DontSplitBySections);
    FIELD(TitleViewTemplate);
    FIELD(RowViewTemplate);
    FIELD(RowResourcesViewTemplate);
    FIELD(Scroller);
    FIELD(CurrentItems);
    FIELD(CheckIsWearable);
    FIELD(ItemDetails).Optional();
    METHOD(OnChangeSortOrder);
}

void InventoryUI::WhenCreated() {
    Scroller->SetSource(this);
    UI::OnPopupsClosed.Add(this, &InventoryUI::Sync);
}

void InventoryUI::WhenStarted() {
    Profile().Equip().OnHeroEquipmentChanged.Add(this, &InventoryUI::Sync);
    Sync();
    Started = true;
}

void InventoryUI::WhenEnabled() {
    // An enable that comes before the start is left to WhenStarted, which does the first Sync and
    // only then sets the flag.
    if (Started) {
        Sync();
    }
}

void InventoryUI::WhenDestroyed() {
    UI::OnPopupsClosed.RemoveAll(*this);
    // The profile may already be gone at this point, while the popup event is static and can be
    // left without it.
    if (HasProfile()) {
        Profile().Equip().OnHeroEquipmentChanged.RemoveAll(*this);
    }
}

void InventoryUI::Sync() {
    std::vector<Ref<IEquipmentItemUIData>> items;
    for (const Ref<EquipmentItem>& item : Profile().Equip().Items()) {
        items.push_back(item);
    }
    for (const Ref<ResourceEquipmentItem>& resource : Profile().Resources().AsItemsForInventory()) {
        items.push_back(resource);
    }
    // The sort is stable, so items with equal keys keep the profile's order, with equipment ahead
    // of resources.
    std::stable_sort(items.begin(), items.end(),
                     [this](const auto& a, const auto& b) { return OrderBy(*a) < OrderBy(*b); });
    SetTo(std::move(items));
}

void InventoryUI::SetTo(std::vector<Ref<IEquipmentItemUIData>> items) {
    if (ItemFitler) {
        // The hook returns true for the items to keep.
        std::erase_if(items, [this](const Ref<IEquipmentItemUIData>& item) { return !ItemFitler(*item); });
    }
    const auto change = CurrentItems.SetTo(items, *Profile().Equip().Stats(), DontSplitBySections);
    if (change == InventoryCurrentItems::ChangeType::Reload) {
        // The current normalised position is handed to the reload, so that it need not start again
        // from the top.
        Scroller->ReloadData(Scroller->NormalizedScrollPosition());
        return;
    }
    Scroller->RefreshActiveCellViews();
}

void InventoryUI::OnChangeSortOrder() {
    // Steps 0, 1, 2 and back to 0; the 3 must agree with the size of Orders and the cases in
    // OrderBy.
    OrderIndex = (OrderIndex + 1) % 3;
    Sync();
}

std::string InventoryUI::GetOrderLocalizedText() const {
    // OrderIndex is a public field, so a value outside Orders gives an empty text instead of a
    // read past the array.
    if (OrderIndex < 0 || OrderIndex >= static_cast<int>(Orders.size())) {
        return {};
    }
    return Localized(Orders[OrderIndex]);
}

int InventoryUI::OrderBy(IEquipmentItemUIData& item) const {
    const int hook = GetItemOrder ? GetItemOrder(item) : 0;
    const int rarity = static_cast<int>(item.RarityUI());
    const int rank = item.RankUI();
    switch (OrderIndex) {
    case 0:
        // The hook counts against the item's own sorting order one for one: without a hook, order
        // 7 gives -700 and stands before order 3 with -300.
        return (hook - item.GetSortingOrder()) * 100;
    case 1:
        // Rarity 3 with rank 2 gives -3200 and rarity 2 with rank 5 gives -2500, so the rarer item
        // stands first; a rank lead of more than 10 would outweigh one step of rarity.
        return (hook - 10 * rarity - rank) * 100;
    case 2:
        // Class weighs most, then rarity, rank and the hook. Class 1, rarity 2, rank 3 and hook 0
        // give 1000000 - 200000 - 30000 = 770000. One step of class equals ten of rarity, and one
        // of rarity equals ten of rank.
        return 1000000 * static_cast<int>(item.Class()) + 100 * hook - 100000 * rarity - 10000 * rank;
    default:
        return 100 * hook;
    }
}

int InventoryUI::GetNumberOfCells() {
    return static_cast<int>(CurrentItems.Cells.size());
}

float InventoryUI::GetCellViewSize(int dataIndex) {
    const InventoryCurrentItems::Cell& cell = CurrentItems.Cells[dataIndex];
    if (cell.IsTitle()) {
        return TitleViewTemplate->GetRectTransform().SizeDelta().Y;
    }
    // The height comes from the template, so this choice must stay the same as the one in
    // GetCellView, or rows would get the wrong space.
    const Handle<InventoryRowView>& row = cell.IsEquipmentItems ? RowViewTemplate : RowResourcesViewTemplate;
    return row->GetRectTransform().SizeDelta().Y;
}

Handle<ListCell> InventoryUI::GetCellView(RecyclingList& list, int dataIndex) {
    const InventoryCurrentItems::Cell& cell = CurrentItems.Cells[dataIndex];
    if (cell.IsTitle()) {
        Handle<InventoryTitleView> view = list.GetCellView(TitleViewTemplate);
        view->GetSceneObject().SetName("Category " + cell.Title);
        // The callback gets an index and looks the cell up at each redraw. A captured reference to
        // the cell would dangle after the next sync, which rebuilds Cells.
        view->SetRefreshData([this](InventoryTitleView& title, int index) { UpdateTitleRowView(title, index); },
                             dataIndex);
        return view;
    }
    const Handle<InventoryRowView>& rowTemplate = cell.IsEquipmentItems ? RowViewTemplate : RowResourcesViewTemplate;
    Handle<InventoryRowView> view = list.GetCellView(rowTemplate);
    const int perRow = CurrentItems.NumberOfCellsPerRow;
    // With 4 a row, data index 2 gives "Row 8-11". Title cells use up indexes too, so these
    // numbers are not positions in the item list.
    view->GetSceneObject().SetName(Format("Row {0}-{1}", dataIndex * perRow, dataIndex * perRow + perRow - 1));
    view->SetRefreshData([this](InventoryRowView& row, int index) { UpdateInvetoryRowView(row, index); }, dataIndex);
    return view;
}

void InventoryUI::UpdateTitleRowView(InventoryTitleView& view, int dataIndex) {
    // A view can still carry an index from a longer layout; it is then left as it is.
    if (dataIndex < 0 || dataIndex >= GetNumberOfCells()) {
        return;
    }
    const InventoryCurrentItems::Cell& cell = CurrentItems.Cells[dataIndex];
    view.SetTo(cell.Title, cell.Power, cell.Icon);
}

void InventoryUI::UpdateInvetoryRowView(InventoryRowView& view, int dataIndex) {
    const bool hasCell = dataIndex >= 0 && dataIndex < GetNumberOfCells();
    // A named local, because items below binds to it by reference. An index outside the layout
    // thus yields an empty row, which hides its icons.
    const std::vector<Ref<IEquipmentItemUIData>> none;
    const auto& items = hasCell ? CurrentItems.Cells[dataIndex].Items : none;
    const Handle<InventoryUI> self(this);
    view.SetTo(
        items, IsItemSelected, IsItemLocked, [self](IEquipmentItemUIData& item) { return self->GetBudgeType(item); },
        [self](const Ref<IEquipmentItemUIData>& item) {
            // A tap may come after this component is gone, hence the check. The other rules run
            // only inside SetTo, while it is alive.
            if (self) {
                self->OnTapToItem(item);
            }
        },
        [self](IEquipmentItemUIData& item) { return self->IsWearable(item); });
}

// The host's action takes the tap alone when it is set. Otherwise the item's own popup is tried,
// and the general details popup opens only if that one reports false.
void InventoryUI::OnTapToItem(const Ref<IEquipmentItemUIData>& item) {
    if (OnTapToItemAction) {
        OnTapToItemAction(item);
        return;
    }
    if (IEquipmentItemUIInfoPopup::ShowFor(item)) {
        return;
    }
    if (ItemDetails) {
        UI::ShowPopup(ItemDetails)->SetTo(item, true);
    }
}

EquipComponent::EquipBudgeType InventoryUI::GetBudgeType(IEquipmentItemUIData& item) const {
    // The host's hook replaces the built-in rules altogether. Among those, the arrow for a
    // possible rank upgrade is tested first and wins over the marker.
    if (GetBudge) {
        return GetBudge(item);
    }
    const EquipComponent& equip = Profile().Equip();
    auto* equipment = dynamic_cast<EquipmentItem*>(&item);
    if (item.CanEquip() && equip.CanUpgradeEquipmentRank(equipment)) {
        return EquipComponent::EquipBudgeType::Arrow;
    }
    // Without this exit, an item that needs no parts would pass the comparison below and get a
    // marker.
    if (item.RequiredParts() <= 0) {
        return EquipComponent::EquipBudgeType::None;
    }
    const EquipmentsConfig::RarityConfig* rarity = equip.Config()->GetRarity(item.RarityUI());
    const int copies = rarity ? Profile().Resources().GetResourceCount(rarity->Copy.Get()) : 0;
    // Copies of the item's rarity count as parts: 6 parts and 4 copies meet a requirement of 10.
    // Without a configuration for the rarity, only the parts count.
    if (item.PartsCount() + copies >= item.RequiredParts()) {
        return EquipComponent::EquipBudgeType::Marker;
    }
    return EquipComponent::EquipBudgeType::None;
}

bool InventoryUI::IsWearable(IEquipmentItemUIData& item) const {
    // A resource fails this cast and so is never marked as wearable.
    auto* equipment = dynamic_cast<EquipmentItem*>(&item);
    return CheckIsWearable && equipment && Profile().Equip().IsBetterThenEquipped(equipment);
}

Handle<SceneObject> InventoryUI::GetFirstEquipmentView(const EquipmentItemConfig* config) const {
    // Both searches follow the profile's order, not the sorted order on screen.
    const std::vector<Ref<EquipmentItem>>& items = Profile().Equip().Items();
    if (!config) {
        const auto free = std::ranges::find_if(items, [](const Ref<EquipmentItem>& item) { return !item->Equipped(); });
        if (free == items.end()) {
            return {};
        }
        config = (*free)->Config().Get();
    }
    const auto owned = std::ranges::find_if(items, [config](const auto& item) { return item->Config() == config; });
    if (owned == items.end()) {
        return {};
    }
    const Handle<ItemIconUI> icon = IconOfItem(owned->Get());
    return icon ? Handle<SceneObject>(&icon->GetSceneObject()) : Handle<SceneObject>();
}

Handle<ItemIconUI> InventoryUI::IconOfItem(const IEquipmentItemUIData* item) const {
    const InventoryCurrentItems::EquipmentInfo* info = CurrentItems.InfoOf(item);
    if (!info) {
        return {};
    }
    for (const Handle<ListCell>& cell : Scroller->ActiveCells()) {
        const auto row = Cast<InventoryRowView>(cell);
        // Views are recycled, so a row is recognised by the data index it carries now. The column
        // check covers a row view with fewer icons than the layout puts in a row.
        if (row && row->DataIndex == info->DataIndex && info->ItemIndex < static_cast<int>(row->Cells.size())) {
            return row->Cells[info->ItemIndex];
        }
    }
    return {};
}

void InventoryUI::ScrollToItem(const IEquipmentItemUIData* item) {
    const InventoryCurrentItems::EquipmentInfo* info = CurrentItems.InfoOf(item);
    const std::vector<Handle<ListCell>>& active = Scroller->ActiveCells();
    if (!info || active.empty()) {
        return;
    }
    const int first = active.front()->DataIndex;
    const int last = active.back()->DataIndex;
    // Both comparisons are strict: the first and last active rows may be partly cut off, so they
    // still cause a jump.
    if (info->DataIndex > first && info->DataIndex < last) {
        return;
    }
    // What is left lies at or before the first active row, or at or after the last. With rows 3 to
    // 8 active, row 5 has already returned, row 2 takes this branch and row 8 the other.
    if (info->DataIndex < last) {
        Scroller->JumpToDataIndex(info->DataIndex, 0.0f, 0.0f);
    } else {
        Scroller->JumpToDataIndex(info->DataIndex, 1.0f, 1.0f);
    }
    Layout::Rebuild(*this);
}

void InventoryUI::ScrollToTop() {
    Scroller->SetScrollPosition(0.0f);
    Layout::Rebuild(*this);
}

}
