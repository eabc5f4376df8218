/*
 * Registers the offer's times, level limits and rewards as fields of an asset.
 */
#include "meta/menu/FirstPurchaseConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/rewards/IReward.h"

namespace game {

DESCRIBE(FirstPurchaseConfig, Asset) {
    FIELD(ActiveTime);
    FIELD(PauseTime);
    FIELD(StartLevel);
    FIELD(ForceShowAtLevel);
    FIELD(Rewards);
}

}
