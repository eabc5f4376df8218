/*
 * Checks the shared stage table first, then the blocks that supply the arenas.
 */
#include "meta/campaign/stage_modes/ShoppingConfig.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ShoppingConfig, StageModeBaseConfig) {}

void ShoppingConfig::CheckContent() const {
    StageModeBaseConfig::CheckContent();
    CheckLevels();
}

}
