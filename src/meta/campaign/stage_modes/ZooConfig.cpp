/*
 * Describes the zoo's egg resource for content and runs the level check after the base config's
 * own checks.
 */
#include "meta/campaign/stage_modes/ZooConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/rewards/resources/MetaResourceKinds.h"

namespace game {

DESCRIBE(ZooConfig, StageModeBaseConfig) {
    FIELD(PetEggResource);
}

void ZooConfig::CheckContent() const {
    StageModeBaseConfig::CheckContent();
    CheckLevels();
}

}
