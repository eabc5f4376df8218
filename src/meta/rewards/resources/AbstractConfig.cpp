/*
 * Describes the configuration base type and derives its id from AssetName().
 */
#include "meta/rewards/resources/AbstractConfig.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(AbstractConfig, Asset) {}

std::string AbstractConfig::Id() const {
    return std::string(AssetName());
}

}
