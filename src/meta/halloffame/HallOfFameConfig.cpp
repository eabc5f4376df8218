/*
 * Registers the gift and its unlock level for reflection by name.
 */
#include "meta/halloffame/HallOfFameConfig.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(HallOfFameConfig, Asset) {
    FIELD(OpenReward);
    FIELD(UnlockAtLevel);
}

}
