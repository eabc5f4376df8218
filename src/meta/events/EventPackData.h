#pragma once

#include "engine/object/Object.h"

#include <vector>

namespace game {

class EventShopItemConfig;
class IQuestCondition;

/// One discount pack of a timed event: the shop items it sells, offered while its condition holds. The event offers
/// the first pack of its list whose condition is met, judged in the spending segment of the player at activation.
struct EventPackData {
    Ref<IQuestCondition> Condition;               ///< None: always met.
    std::vector<Ref<EventShopItemConfig>> Items;  ///< Each with a purchase limit a launch.
};

}
