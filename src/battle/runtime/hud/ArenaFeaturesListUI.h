#pragma once

#include "battle/runtime/arena/AllArenaFeaturesConfig.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Image;
class Label;
}

namespace game {

class ArenaConfig;

/// One line of that list.
class ArenaFeatureElementUI final : public Component {
public:
    Handle<Image> Icon;
    Handle<Image> Background;  ///< Optional.
    Handle<Label> Text;

    void SetTo(const AllArenaFeaturesConfig::FeatureData& feature);
};

/// Spells out what is special about an arena, each text once. It hides itself when there is nothing.
class ArenaFeaturesListUI final : public Component {
public:
    std::vector<Handle<ArenaFeatureElementUI>> Elements;  ///< Left empty: those below it. It grows by copies.

    /// Gives the number of lines shown.
    int SetTo(const ArenaConfig& config);
};

}
