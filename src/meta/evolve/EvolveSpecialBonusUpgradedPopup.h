#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class Image;
}

namespace game {

class EvolveBonusConfig;
class Text;

/// The popup of a periodic bonus that gained a level: its icon and what it gives now.
class EvolveSpecialBonusUpgradedPopup final : public Component {
public:
    Handle<engine::Image> Icon;
    Handle<Text> Title;
    Handle<Text> Description;

    void SetTo(const EvolveBonusConfig& bonus, int32_t level);
};

}
