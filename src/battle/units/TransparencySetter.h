#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
class Renderer;
}

namespace game {

/// Makes all the renderers below it see-through.
class TransparencySetter final : public Component {
public:
    /// They all get one copy of the material.
    void Init(const Material& material, float alpha);

    /// Does nothing before Init, or for a change too small to see.
    void ChangeAlpha(float alpha);

    float CurrentAlpha() const { return _currentAlpha; }

private:
    std::optional<std::vector<Handle<Renderer>>> _renderers;
    float _currentAlpha = 0.0f;
};

}
