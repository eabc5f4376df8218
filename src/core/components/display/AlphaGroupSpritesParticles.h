#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem;
class SpriteRenderer;

}

namespace game {

/// Fades sprites and particle systems as one, keeping the transparency that each was authored with.
class AlphaGroupSpritesParticles final : public Component {
public:
    std::vector<Handle<SpriteRenderer>> Sprites;
    std::vector<Handle<ParticleSystem>> Particles;
    float Alpha = 1.0f;  ///< Writing it changes nothing on the screen.

    /// Does nothing when Alpha has that value already.
    void SetAlpha(float alpha);

private:
    void Fade(size_t index, Color* color);

    std::vector<float> _initValues;  ///< The authored alphas: the sprites', then the particle systems'.
};

}
