/*
 * Collects the binding names that a timeline's clips use, in the order in which they first appear.
 */
#include "presentation/animation/TimelinePreset.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(TimelinePreset, Asset) {
    FIELD(Timeline);
}

std::vector<std::string> TimelinePreset::GetBindingNames() const {
    std::vector<std::string> names;
    for (const Ref<Clip>& clip : Timeline) {
        const std::string& name = clip->Binding.PresetName;
        // Clips without a name add nothing, and names A, B, A give A, B.
        if (!name.empty() && !CollectionExtensions::Contains(names, name)) {
            names.push_back(name);
        }
    }
    return names;
}

}
