/*
 * Registers the condition's type with reflection under its interface.
 */
#include "core/services/AndroidPlatformCondition.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(AndroidPlatformCondition, IStaticCondition) {}

}
