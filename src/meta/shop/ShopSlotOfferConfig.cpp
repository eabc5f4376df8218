/*
 * Binds the settings shared by slot offers to content; only the condition is marked optional.
 */
#include "meta/shop/ShopSlotOfferConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/quests/IQuestCondition.h"

namespace game {

DESCRIBE(ShopSlotOfferConfig, ShopItemConfig) {
    FIELD(Limit);
    FIELD(ActiveTime);
    FIELD(OfferLockTime);
    FIELD(Condition).Optional();
    FIELD(Weight);
}

}
