/*
 * Lists the kinds of added velocity for the reflection system.
 */
#include "battle/units/unit/AddedVelocity.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(AddedVelocityType, None, Knockback, Charge, Freeze, BlackHole);

}
