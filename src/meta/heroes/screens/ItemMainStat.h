#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {

class Image;
class Label;

}

namespace game {

class IEquipmentItemUIData;

/// The one line of an item's main stat: its icon and value, with the class level's share in green while worn.
class ItemMainStat final : public BehaviourWithPlayerProfile {
public:
    Handle<engine::Image> Icon;
    Handle<Label> IconText;  ///< Optional.
    Handle<Label> Text;
    bool UseSimpleDigits = false;

    /// Nothing for what is not an equipment item.
    void SetTo(const IEquipmentItemUIData& item);
};

}
