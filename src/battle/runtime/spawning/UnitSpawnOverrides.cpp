/*
 * Exposes the two override lists to content; neither is optional.
 */
#include "battle/runtime/spawning/UnitSpawnOverrides.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitSpawnOverrides, Component) {
    FIELD(EnemyOverrides);
    FIELD(UtilsOverrides);
}

}
