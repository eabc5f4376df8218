#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {

class Image;
class Label;

}

namespace game {

class EquipmentItem;
class ItemIconUI;

/// One slot around the hero on the equipment screen: the worn item of its class, the class level and a mark while
/// the level can be raised.
class EquipmentSlot final : public BehaviourWithPlayerProfile {
public:
    int Index = 0;               ///< The slot's equipment class.
    Handle<engine::Image> Back;  ///< Optional.
    Handle<ItemIconUI> Icon;
    Handle<SceneObject> Budge;  ///< Optional.
    Handle<Label> Level;
    Ref<EquipmentItem> Item;

    /// A level below 1 reads the class level itself.
    void SetTo(const Ref<EquipmentItem>& item, int level);
    void RemoveIcon();
};

}
