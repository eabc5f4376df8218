/*
 * Registers both settings by name with reflection, as an Asset.
 */
#include "meta/server_client/social/SaveProgressConfig.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(SaveProgressConfig, Asset) {
    FIELD(MinNotificationLevel);
    FIELD(FacebookRestrictedRegions);
}

}
