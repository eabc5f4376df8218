#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace game {

class IIconUIData;
class IPrice;
class ItemIconUI;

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

}
