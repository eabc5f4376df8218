/*
 * Registers a component without fields; its type is all it carries.
 */
#include "battle/units/UnitViewDestroyInUISceneObject.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitViewDestroyInUISceneObject, Component) {}

}
