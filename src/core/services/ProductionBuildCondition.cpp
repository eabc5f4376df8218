/*
 * Registers the always-met condition under its base, with no fields.
 */
#include "core/services/ProductionBuildCondition.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ProductionBuildCondition, IStaticCondition) {}

}
