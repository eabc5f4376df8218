#pragma once

#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem;

}

namespace game {

/// Each time it is enabled, scales a particle effect in the UI by the height of a rectangle.
class CanvasParticleSetScale final : public Component {
public:
    Handle<ParticleSystem> Particles;
    Handle<RectTransform> Target;  ///< By default, the nearest rectangle at or above it.
    float Scale = 1.0f;            ///< The effect's scale when the target is Size high.
    float Size = 100.0f;

    void CheckContent() const;

private:
    void WhenEnabled() override;
};

}
