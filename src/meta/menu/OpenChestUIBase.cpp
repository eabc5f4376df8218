/*
 * Registers the common base of the chest screens, without fields.
 */
#include "meta/menu/OpenChestUIBase.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(OpenChestUIBase, Component) {}

}
