/*
 * Lists the damage kinds, Count included, for the reflection system.
 */
#include "battle/units/unit/DamageType.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(DamageType, None, Ranged, Melee, Elemental, Count);

}
