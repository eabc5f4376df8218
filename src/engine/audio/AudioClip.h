#pragma once

#include "engine/audio/SoundRecipe.h"
#include "engine/reflect/Asset.h"

namespace engine {

/// An effect or a piece of music: "Click" is described by sounds/Click.json. Its samples are made only when a device
/// first plays it.
class AudioClip final : public Asset {
public:
    /// Throws when the recipe cannot be rendered.
    explicit AudioClip(SoundRecipe recipe);

    /// In seconds.
    float Length() const { return _length; }
    const SoundRecipe& Recipe() const { return _recipe; }

private:
    SoundRecipe _recipe;
    float _length = 0.0f;
};

}
