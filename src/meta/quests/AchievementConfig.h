#pragma once

#include "engine/reflect/Asset.h"

#include <string>
#include <vector>

namespace game {

/// An achievement as other features name it: what unlocks a frame or an avatar, and its description.
class AchievementConfig : public Asset {
public:
    std::string DescriptionKey;
    std::vector<std::string> DescriptionParams;

    /// The localised description, filled with its parameters when it has some.
    std::string GetDescription() const;
};

}
