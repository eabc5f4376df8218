/*
 * Describes a purchase gift to reflection by field name, in declaration order.
 */
#include "meta/clans/ClanGift.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ClanGift) {
    FIELD(Timestamp);
    FIELD(Tier);
    FIELD(Sender);
    FIELD(Id);
    FIELD(Collected);
}

}
