#pragma once

#include "engine/scene/Component.h"

namespace game {

class EquipStatsCompareUI;
class EquipmentItem;
class ItemIconUI;
class TraitsListView;

/// What a merge made: the item, its rank and stat before and after, and its traits with the new ones marked.
class EquipMergeResultUI final : public Component {
public:
    Handle<ItemIconUI> ItemIconUI;
    Handle<EquipStatsCompareUI> EquipStatsCompare;  ///< Optional.
    Handle<TraitsListView> Traits;

    void Init(const Ref<EquipmentItem>& item, const EquipmentItem* previous);
};

}
