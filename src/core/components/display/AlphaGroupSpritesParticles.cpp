/*
 * Multiplies the alpha of a set of sprites and particle systems by one group value. The first
 * change that gets through records the authored alphas, and later ones scale those records, so
 * repeated fades do not compound.
 */
#include "core/components/display/AlphaGroupSpritesParticles.h"

#include "engine/reflect/Describe.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

DESCRIBE(AlphaGroupSpritesParticles, Component) {
    FIELD(Sprites);
    FIELD(Particles);
    FIELD(Alpha);
    METHOD(SetAlpha);
}

void AlphaGroupSpritesParticles::SetAlpha(float alpha) {
    if (std::exchange(Alpha, alpha) == alpha) {
        return;
    }
    // The index runs on from sprites to particle systems, and missing members use one up too, so
    // each keeps its slot in _initValues.
    size_t index = 0;
    for (const Handle<SpriteRenderer>& sprite : Sprites) {
        Fade(index++, sprite ? &sprite->Color : nullptr);
    }
    for (const Handle<ParticleSystem>& particles : Particles) {
        Fade(index++, particles ? &particles->StartColor : nullptr);
    }
}

/// The colour is null for a member that is gone.
void AlphaGroupSpritesParticles::Fade(size_t index, Color* color) {
    // On the first pass the index equals the size, so the alpha is stored before the line below
    // overwrites it. An authored 0.5 at Alpha 0.5 gives 0.25.
    if (index == _initValues.size()) {
        _initValues.push_back(color ? color->A : 0.0f);
    }
    if (color) {
        color->A = _initValues[index] * Alpha;
    }
}

}
