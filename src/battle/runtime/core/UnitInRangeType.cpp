/*
 * Describes the unit flags, with None and the combined All, to reflection.
 */
#include "battle/runtime/core/UnitInRangeType.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(UnitInRangeType, None, Enemy, Ally, Hero, All);

}
