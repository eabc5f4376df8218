/*
 * Adds the level check to the common checks of the gold rush configuration.
 */
#include "meta/campaign/stage_modes/GoldRushConfig.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(GoldRushConfig, StageModeBaseConfig) {}

void GoldRushConfig::CheckContent() const {
    StageModeBaseConfig::CheckContent();
    CheckLevels();
}

}
