/*
 * Derives an asset's name from its stored path without copying any text.
 */
#include "engine/reflect/Asset.h"

namespace engine {

std::string_view Asset::AssetName() const {
    // With no slash, npos + 1 wraps to 0 and the whole path is the name.
    return std::string_view(_assetPath).substr(_assetPath.rfind('/') + 1);
}

}
