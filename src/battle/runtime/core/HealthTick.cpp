/*
 * Describes the caps as reflected fields; the constructor gives each a constant, so none starts
 * empty.
 */
#include "battle/runtime/core/HealthTick.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(HealthTick, IUnitAction) {
    FIELD(LifeOnHitCap);
    FIELD(LifeOnKillCap);
    FIELD(RegenCap);
}

HealthTick::HealthTick() : LifeOnHitCap(Constant(1.0f)), LifeOnKillCap(Constant(1.0f)), RegenCap(Constant(1.0f)) {}

}
