/*
 * Describes the list of named resource entries to the reflection system, so the asset's fields can
 * be serialized.
 */
#include "meta/rewards/resources/SpreadSheetsResourceMappingConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/rewards/resources/MetaResourceConfig.h"

namespace game {

DESCRIBE(SpreadSheetsResourceMappingConfig::ResourceWithName) {
    FIELD(Name);
    FIELD(Config);
}

DESCRIBE(SpreadSheetsResourceMappingConfig, Asset) {
    FIELD(Resources);
}

}
