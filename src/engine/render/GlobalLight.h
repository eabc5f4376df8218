#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// Lights everything in the world whose material is lit. Of several, the one enabled last counts.
class GlobalLight final : public Component {
public:
    engine::Color Color;
    float Intensity = 1.0f;

    /// What lit colours are multiplied by: this light, darkened further by the shader globals "_GlobalLightColor" and
    /// "_GlobalLightIntensity", which hold what to take away from white.
    static engine::Color Current();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}
