#pragma once

#include "engine/audio/SoundRecipe.h"

#include <vector>

/// Turns a recipe into samples. The same recipe always gives the same samples, on any thread.
namespace engine::Synthesiser {

inline constexpr int SampleRate = 44100;

/// Throws std::invalid_argument, saying what is wrong, unless the recipe can be rendered.
void Validate(const SoundRecipe& recipe);

/// In seconds, without rendering.
float Length(const SoundRecipe& recipe);

/// Mono samples whose peak is the recipe's Volume. The recipe must be valid.
std::vector<float> Render(const SoundRecipe& recipe);

}
