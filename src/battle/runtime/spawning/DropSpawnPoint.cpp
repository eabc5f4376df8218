/*
 * Tells the batch logic how many drops make a batch and creates each one through the active
 * battle, which must exist by then.
 */
#include "battle/runtime/spawning/DropSpawnPoint.h"

#include "battle/runtime/core/Battle.h"
#include "battle/units/effects/DropItemConfig.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(DropSpawnPoint, BatchSpawnPoint) {
    FIELD(Drop);
    FIELD(AtPack);
    type.Shorthand("Drop");
}

int DropSpawnPoint::BatchSize() const {
    return std::max(AtPack, 1);
}

void DropSpawnPoint::SpawnOne(Vector2 position) {
    Battle::Active->CreateDrop(*Drop, position);
}

}
