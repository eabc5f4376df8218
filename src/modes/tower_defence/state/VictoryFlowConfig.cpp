/*
 * Exposes the pauses of the victory sequence to reflection, by name.
 */
#include "modes/tower_defence/state/VictoryFlowConfig.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(VictoryFlowConfig) {
    FIELD(FxDuration);
    FIELD(LootRestDelay);
    FIELD(AfterDropCollectDelay);
}

}
