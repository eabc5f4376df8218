#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace game {

class Text;

/// The short text over the hero when its level grows. The world controller makes it; it rises, fades and removes
/// itself.
class VirusLabLevelUpTextUI final : public Component {
public:
    Handle<game::Text> Text;
    float RiseSpeed = 1.2f;  ///< World units a second.
    float LifeTime = 1.4f;   ///< Seconds until it is gone; it fades over the last half.

    void SetLevels(std::int32_t levels);

private:
    void EachFrame() override;

    float _age = 0.0f;
};

}
