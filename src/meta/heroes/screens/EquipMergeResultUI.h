#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace engine {

class Image;
class Label;

}

namespace game {

class EquipmentItem;
class IIconUIData;
class IPrice;
class ItemIconUI;
class TraitsListView;

/// One stat before and after a change.
class StatChangeUI final : public Component {
public:
    Handle<engine::Image> Icon;
    Handle<Label> From;
    Handle<Label> To;
};

/// The stats that a merge changes, one row each from the reference row.
class EquipStatsCompareUI final : public Component {
public:
    Handle<StatChangeUI> StatChangeRef;
};

/// What a merge made: the item, and its traits with the new ones marked.
class EquipMergeResultUI final : public Component {
public:
    Handle<ItemIconUI> ItemIconUI;
    Handle<EquipStatsCompareUI> EquipStatsCompare;  ///< Optional.
    Handle<TraitsListView> Traits;

    void Init(const Ref<EquipmentItem>& item, const EquipmentItem* previous);
};

/// A place of a merge: a price to pay or an item to put in, dark until it is filled.
class EquipMergeSlotUI final : public Component {
public:
    Handle<ItemIconUI> Item;
    Handle<SceneObject> DarkOverlay;  ///< Optional.

    void Init(const Ref<IPrice>& price);
    void Init(const Ref<IPrice>& price, std::function<void()> tap);
    /// No item hides the icon.
    void Init(const Ref<IIconUIData>& item, bool added, std::function<void()> tap);
    void SetProgress(int progress, int max);
};

/// The mark of a merge's sort order.
class EquipMergeSortUI final : public Component {
public:
    Handle<engine::Image> Icon;
};

}
