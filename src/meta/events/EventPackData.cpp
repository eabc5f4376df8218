/*
 * Describes a discount pack to the reflection layer; its condition may be left out.
 */
#include "meta/events/EventPackData.h"

#include "engine/reflect/Describe.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/shop/EventShopItemConfig.h"

namespace game {

DESCRIBE(EventPackData) {
    FIELD(Condition).Optional();
    FIELD(Items);
}

}
