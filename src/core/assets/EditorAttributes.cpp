/*
 * Builds path texts for the annotations by plain string work, without looking at any disk or
 * asset.
 */
#include "core/assets/EditorAttributes.h"

namespace game {

std::string ResourcePathAttribute::FullPath(const std::string& value) const {
    if (Folder.empty()) {
        return value;
    }
    return Folder + "/" + value;
}

std::string ResourcesAssetSelectorLazyAttribute::Folder() const {
    const std::size_t last = Path.find_last_not_of('/');
    if (last == std::string::npos) {
        return {};
    }
    // "UI//" has its last other character at 1, so 2 characters remain: "UI".
    return Path.substr(0, last + 1);
}

}
