#pragma once

#include "meta/heroes/screens/EquipStatsCompareUI.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>
#include <vector>

namespace engine {
class Label;
}

namespace game {

class Button;
class EquipMergeResultUI;
class EquipMergeSlotUI;
class EquipMergeSortUI;
class EquipmentItem;

/// The merge popup: the item, the spare item it takes in (a tap shows the next one), what its rank and stat become,
/// and the merge itself, after which the result shows.
class EquipMergeUI final : public BehaviourWithPlayerProfile {
public:
    Handle<EquipMergeSlotUI> Target;
    Handle<EquipMergeSlotUI> Fodder;
    Handle<EquipMergeSortUI> Sort;              ///< Optional.
    Handle<game::EquipStatsCompareUI> Preview;  ///< Optional.
    Handle<SceneObject> Choice;                 ///< Hidden once merged.
    Handle<EquipMergeResultUI> Result;          ///< Shown once merged.
    Handle<game::Button> MergeButton;

    Ref<EquipmentItem> Item;
    std::vector<Ref<EquipmentItem>> Candidates;
    size_t Index = 0;
    bool WeakestFirst = true;
    /// After a merge.
    std::function<void()> OnMerged;

    void Init(const Ref<EquipmentItem>& item, std::function<void()> merged);
    void OnNextCandidate();
    void OnChangeSort();
    void OnMerge();

private:
    Ref<EquipmentItem> Chosen() const;
    /// The item as the chosen one would leave it.
    Ref<EquipmentItem> Merged() const;
    /// The rank and stat the item gets, and the stat the spare item takes with it.
    std::vector<EquipStatsCompareUI::Row> PreviewRows() const;
    void Refresh();
};

}
