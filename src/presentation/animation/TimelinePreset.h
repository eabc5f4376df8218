#pragma once

#include "engine/reflect/Asset.h"
#include "presentation/animation/Clip.h"

namespace game {

/// A timeline that many sequences share.
class TimelinePreset final : public Asset {
public:
    std::vector<Ref<Clip>> Timeline;

    /// The named bindings that its top-level clips ask for, each once.
    std::vector<std::string> GetBindingNames() const;
};

}
