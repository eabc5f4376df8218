#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace game {

class Text;

/// The short text over the hero when its level grows; made by the world controller, which destroys nothing: the
/// text's own animation removes it.
class VirusLabLevelUpTextUI final : public Component {
public:
    Handle<game::Text> Text;

    void SetLevels(std::int32_t levels);
};

}
