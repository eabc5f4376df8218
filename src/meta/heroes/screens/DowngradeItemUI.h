#pragma once

#include "battle/runtime/core/Rarity.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>
#include <vector>

namespace engine {
class Label;
}

namespace game {

class EquipmentItem;
class EquipmentItemConfig;
class IReward;
class ItemIconUI;
class ItemListUI;
class TabBarUI;

/// The popup that takes an item back to rank 0: the item, the copies its ranks give back, and the choice of how
/// (only by rank: class levels belong to the class, not to the item).
class DowngradeItemUI final : public BehaviourWithPlayerProfile {
public:
    /// The key under which copies of one item are counted together.
    struct EquipmentItemKey {
        Ref<EquipmentItemConfig> Item;
        game::Rarity Rarity = game::Rarity::Common;
        int Level = 0;

        bool operator==(const EquipmentItemKey&) const = default;
    };

    Handle<ItemIconUI> ItemIconUI;
    Handle<game::ItemListUI> ItemListUI;  ///< Optional.
    Handle<game::TabBarUI> TabBarUI;      ///< Optional.
    Handle<Label> DowngradeText;
    std::function<void()> OnComplete;
    Ref<EquipmentItem> Item;
    bool DowngradeRank = false;

    void Init(const Ref<EquipmentItem>& item, std::function<void()> completion);
    void OnSelectRankDowngrade();
    void OnSelectLevelsDowngrade() {}
    /// The item goes back to rank 0 and keeps its copies; then the completion runs and the popup closes.
    /// A refused downgrade leaves the popup open.
    void OnDowngrade();
    /// What a downgrade of the item gives back.
    std::vector<Ref<IReward>> Refund() const;
    void OnClose();
    /// Copies of one item become one reward of them all, in front of the rest, in order of first appearance.
    static void MergeEquipmentItems(std::vector<Ref<IReward>>& rewards);
};

}
