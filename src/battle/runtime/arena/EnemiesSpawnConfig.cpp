/*
 * Lists the spawner settings that content may set; the private lookup behind GetOverrides is not
 * among them.
 */
#include "battle/runtime/arena/EnemiesSpawnConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(EnemiesSpawnConfig) {
    FIELD(Seed);
    FIELD(DistanceToHero);
    FIELD(SpawnTimeScatter);
    FIELD(SpawnMarkTemplate).Optional();
    FIELD(SpawnMarkTime);
    FIELD(MarkCancelDistance);
    FIELD(Overrides);
    FIELD(UtilsOverrides);
}

}
