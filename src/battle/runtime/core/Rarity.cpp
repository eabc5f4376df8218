/*
 * Describes the rarity values, None included, to the reflection layer.
 */
#include "battle/runtime/core/Rarity.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(Rarity, None, Common, Uncommon, Rare, Epic, Legendary, Mythic, Supreme, Absolute);

}
