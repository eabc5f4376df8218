/*
 * Registers the abstract asset base for build preparation, adding no fields.
 */
#include "core/services/OnPreprocessBuildConfigAsset.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(OnPreprocessBuildConfigAsset, Asset) {}

}
