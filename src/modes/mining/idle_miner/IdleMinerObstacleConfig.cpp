/*
 * Registers the obstacle's size, one cell by default, for reflection.
 */
#include "modes/mining/idle_miner/IdleMinerObstacleConfig.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(IdleMinerObstacleConfig) {
    FIELD(Size);
}

}
