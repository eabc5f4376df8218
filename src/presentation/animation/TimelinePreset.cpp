#include "presentation/animation/TimelinePreset.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(TimelinePreset, Asset) {
    FIELD(Timeline);
}

std::vector<std::string> TimelinePreset::GetBindingNames() const {
    std::vector<std::string> names;
    for (const Ref<Clip>& clip : Timeline) {
        const std::string& name = clip->Binding.PresetName;
        if (!name.empty() && std::ranges::find(names, name) == names.end()) {
            names.push_back(name);
        }
    }
    return names;
}

}
