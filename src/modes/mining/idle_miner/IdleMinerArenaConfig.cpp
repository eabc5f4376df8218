/*
 * Registers the dig direction enum and the arena config's one reflected field.
 */
#include "modes/mining/idle_miner/IdleMinerArenaConfig.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(IdleMinerArenaConfig::DigDirection, Up, Down);

DESCRIBE(IdleMinerArenaConfig, Asset) {
    FIELD(Direction);
}

}
