/*
 * Lets the player step through spare items, previews the merge with the chosen one and then
 * carries it out. Init loads the candidates once; Index and WeakestFirst pick one through Chosen,
 * and each change of either ends in Refresh, which redraws the slots, the preview and the button.
 * OnMerge swaps the choice for the result, so the candidate list is not reloaded until the next
 * Init.
 */
#include "meta/heroes/screens/EquipMergeUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/screens/EquipMergeResultUI.h"
#include "meta/heroes/screens/EquipMergeSlotUI.h"
#include "meta/heroes/screens/EquipMergeSortUI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/PriceColorExtension.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(EquipMergeUI, Component) {
    FIELD(Target);
    FIELD(Fodder);
    FIELD(Sort).Optional();
    FIELD(Preview).Optional();
    FIELD(Choice);
    FIELD(Result);
    FIELD(MergeButton);
    METHOD(OnNextCandidate);
    METHOD(OnChangeSort);
    METHOD(OnMerge);
}

void EquipMergeUI::Init(const Ref<EquipmentItem>& item, std::function<void()> merged) {
    Item = item;
    OnMerged = std::move(merged);
    Candidates = Profile().Equip().GetMergeCandidates(item.Get());
    Index = 0;
    Choice->SetActive(true);
    Result->SetActive(false);
    Refresh();
}

Ref<EquipmentItem> EquipMergeUI::Chosen() const {
    if (Candidates.empty()) {
        return nullptr;
    }
    const size_t index = std::min(Index, Candidates.size() - 1);
    // The list is taken as weakest first and read backwards for the other order: of 3 candidates,
    // Index 0 then gives element 2.
    return WeakestFirst ? Candidates[index] : Candidates[Candidates.size() - 1 - index];
}

Ref<EquipmentItem> EquipMergeUI::Merged() const {
    const EquipComponent& equip = Profile().Equip();
    const Ref<EquipmentItem> fodder = Chosen();
    // Built as a separate item so that the preview leaves the real one untouched.
    Ref<EquipmentItem> merged = EquipmentItem::Make(Item->Config());
    merged->Slot = Item->Slot;
    merged->Skin = Item->Skin;
    // The spare item brings its own Copy count plus the copies held in its ranks, so 2 and 5 count
    // as 7; the sum is taken in 64 bits.
    const int64_t copies = fodder ? int64_t{fodder->Copy} + equip.GetCopiesInRanks(*fodder) : 0;
    const EquipComponent::RankWithCopies after = equip.GetRankAfterCopies(*Item, copies);
    merged->Rank = after.Rank;
    merged->Copy = after.Copy;
    return merged;
}

void EquipMergeUI::Refresh() {
    // The tap callback outlives this call, so it holds a handle and checks that the popup still
    // exists.
    const Handle<EquipMergeUI> self(this);
    Target->Init(Item, true, {});
    Fodder->Init(Chosen(), static_cast<bool>(Chosen()), [self] {
        if (self) {
            self->OnNextCandidate();
        }
    });
    if (Sort) {
        Sort->SetTo(WeakestFirst);
    }
    if (Preview) {
        Preview->SetTo(PreviewRows());
    }
    MergeButton->SetInteractable(static_cast<bool>(Chosen()));
}

std::vector<EquipStatsCompareUI::Row> EquipMergeUI::PreviewRows() const {
    std::vector<EquipStatsCompareUI::Row> rows = EquipStatsCompareUI::RankAndBaseStat(*Item, *Merged());
    const Ref<EquipmentItem> fodder = Chosen();
    const EquipComponent& equip = Profile().Equip();
    if (!fodder || !fodder->Config()) {
        return rows;
    }
    // What the spare item adds from the inventory goes with it.
    const EquipmentsConfig& catalogue = *equip.Config();
    const EquipmentsConfig::BaseStat& stat = catalogue.GetBaseStat(catalogue.BaseStatType(fodder->Config()->Class));
    const float value = equip.GetItemStatValue(fodder.Get(), false);
    rows.push_back({.Icon = stat.Icon,
                    .From = StringExtensions::ToCurrenyString(value),
                    .To = PriceColorExtension::AsRedText("0")});
    return rows;
}

void EquipMergeUI::OnNextCandidate() {
    if (!Candidates.empty()) {
        // Wraps to the first after the last; the emptiness test also keeps the modulo from
        // dividing by zero.
        Index = (Index + 1) % Candidates.size();
    }
    Refresh();
}

void EquipMergeUI::OnChangeSort() {
    WeakestFirst = !WeakestFirst;
    Index = 0;
    Refresh();
}

void EquipMergeUI::OnMerge() {
    const Ref<EquipmentItem> fodder = Chosen();
    // Taken before MergeEquipment changes Item's rank; without it the result would compare the new
    // rank with itself.
    Ref<EquipmentItem> before = EquipmentItem::Make(Item->Config());
    before->Rank = Item->Rank;
    if (!fodder || !Profile().Equip().MergeEquipment(Item.Get(), fodder)) {
        return;
    }
    Choice->SetActive(false);
    Result->Init(Item, before.Get());
    if (OnMerged) {
        OnMerged();
    }
}

}
