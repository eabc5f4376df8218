/*
 * Registers a drop's cell and reward id for reflection.
 */
#include "modes/mining/idle_miner/RewardDropState.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(RewardDropState) {
    FIELD(CellPosition);
    FIELD(RewardId);
}

}
