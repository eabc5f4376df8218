#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/scene/Component.h"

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

/// The view of taking an item down a rank: the item, what it would give back, and the choice of how.
class DowngradeItemUI final : public Component {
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
    /// Runs the completion and closes; the item itself stays as it is.
    void OnDowngrade();
    void OnClose();
    /// Copies of one item become one reward of them all, in front of the rest, in order of first appearance.
    static void MergeEquipmentItems(std::vector<Ref<IReward>>& rewards);
};

}
