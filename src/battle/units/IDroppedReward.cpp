/*
 * Registers the base of drop templates, which has no fields.
 */
#include "battle/units/IDroppedReward.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(DropBase, Component) {}

}
