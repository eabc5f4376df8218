#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class IEquipmentItemUIData;

/// The base of the information popups that a resource names for itself as an inventory item.
class IEquipmentItemUIInfoPopup : public BehaviourWithPlayerProfile {
public:
    virtual void Init(const Ref<IEquipmentItemUIData>& item) = 0;

    /// Shows the popup that the item names, filled with the item; nothing for an item without one.
    static bool ShowFor(const Ref<IEquipmentItemUIData>& item);
};

}
