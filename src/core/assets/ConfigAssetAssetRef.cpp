/*
 * Keeps track of lazy references so that one call can make them all drop their assets. A reference
 * enters Loaded when its load succeeds, and Reset empties that list.
 */
#include "core/assets/ConfigAssetAssetRef.h"

#include "engine/format/Text.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ConfigAssetAssetRef) {
    FIELD(Path);
}

ON_RESET {
    // An asset that names itself would otherwise keep itself alive.
    ConfigAssetAssetRef::Reset();
}

void ConfigAssetAssetRef::Reset() {
    // The list is emptied first, so a reference that loads again during the loop is kept for the
    // next reset.
    for (const Handle<ConfigAssetAssetRef>& reference : std::exchange(Loaded, {})) {
        if (reference) {
            reference->DoReset();
        }
    }
}

void ConfigAssetAssetRef::Print() {
    std::vector<std::string> names;
    for (const Handle<ConfigAssetAssetRef>& reference : Loaded) {
        if (reference) {
            names.emplace_back(reference->AssetName());
        }
    }
    Log::Error(engine::Text::Join(", ", names));
}

std::string_view ConfigAssetAssetRef::AssetName() const {
    // Without a "/", rfind gives npos and adding 1 wraps to 0, so the whole path is the name. The
    // view points into Path.
    return std::string_view(Path).substr(Path.rfind('/') + 1);
}

}
