#pragma once

#include "engine/audio/SoundRecipe.h"

#include <vector>

/// One note on a layer's instrument: oscillator, distortion, filters, envelope.
namespace engine::Tone {

/// Seconds from the start of a note with that written length until it is silent.
float Duration(const SoundLayer& layer, float writtenSeconds);

std::vector<float> Render(const SoundLayer& layer, float frequency, float writtenSeconds);

}
