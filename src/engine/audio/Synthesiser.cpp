/*
 * Renders a recipe to mono samples. Each layer's score becomes notes, the notes become tones mixed
 * into one buffer, and echo and reverb run over that buffer before it is folded to the final
 * length and scaled. Validate must accept a recipe before Length or Render sees it, because the
 * loops and logarithms here rely on its limits.
 */
#include "engine/audio/Synthesiser.h"

#include "engine/audio/Score.h"
#include "engine/audio/Tone.h"
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include <fmt/core.h>

namespace engine::Synthesiser {

namespace {

constexpr float MaxSeconds = 180.0f;
constexpr float MaxFrequency = 20000.0f;
constexpr float ReverbSeconds = 1.2f;

// An echo or a reverberation counts as over once it has fallen to this level.
constexpr float Inaudible = 0.002f;

using Samples = std::vector<float>;

std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(Math::RoundToInt(seconds * SampleRate));
}

void Require(std::string_view field, float value, float min, float max) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(value >= min && value <= max)) {
        throw std::invalid_argument(fmt::format("{} must be from {} to {}, not {}", field, min, max, value));
    }
}

void ValidateLayer(const SoundLayer& layer) {
    Require("Volume", layer.Volume, 0.0f, 10.0f);
    Require("Delay", layer.Delay, 0.0f, MaxSeconds);
    Require("Pitch", layer.Pitch, 1.0f, MaxFrequency);
    Require("PitchEnd", layer.PitchEnd, 0.0f, MaxFrequency);
    Require("Detune", layer.Detune, -24.0f, 24.0f);
    Require("Vibrato", layer.Vibrato, 0.0f, 24.0f);
    Require("Attack", layer.Attack, 0.0f, 10.0f);
    Require("Hold", layer.Hold, 0.0f, 10.0f);
    Require("Sustain", layer.Sustain, 0.0f, 1.0f);
    Require("Decay", layer.Decay, 0.001f, 10.0f);
    Require("LowPass", layer.LowPass, 0.0f, MaxFrequency);
    Require("HighPass", layer.HighPass, 0.0f, MaxFrequency);
    // NotesOf advances by the score's length, and an empty score in a loop would keep it from
    // ending. A score with a note is at least one step long.
    if (ParseNotes(layer.Notes, layer.Pitch).Notes.empty()) {
        throw std::invalid_argument("a layer has no notes");
    }
}

int LongestScore(const SoundRecipe& recipe) {
    int steps = 0;
    for (const SoundLayer& layer : recipe.Layers) {
        steps = std::max(steps, ParseNotes(layer.Notes, layer.Pitch).Length);
    }
    return steps;
}

/// The notes a layer really plays: in a loop its score repeats until the longest one ends.
std::vector<Note> NotesOf(const SoundRecipe& recipe, const SoundLayer& layer) {
    const Score score = ParseNotes(layer.Notes, layer.Pitch);
    // In a loop with scores of 4 and 10 steps, the short one starts at 0, 4 and 8, and its notes
    // from step 10 on are dropped. A note that starts in time keeps its full length, even past the
    // end.
    const int end = recipe.Loop ? LongestScore(recipe) : score.Length;
    std::vector<Note> notes;
    for (int offset = 0; offset < end; offset += score.Length) {
        for (Note note : score.Notes) {
            note.Start += offset;
            if (note.Start < end) {
                notes.push_back(note);
            }
        }
    }
    return notes;
}

/// Seconds until the last note and its echoes have died away.
float RingingLength(const SoundRecipe& recipe) {
    float end = 0.0f;
    for (const SoundLayer& layer : recipe.Layers) {
        for (const Note& note : NotesOf(recipe, layer)) {
            const float start = layer.Delay + static_cast<float>(note.Start) * recipe.Step;
            end = std::max(end, start + Tone::Duration(layer, static_cast<float>(note.Length) * recipe.Step));
        }
    }
    if (recipe.Echo > 0.0f) {
        // Solves Echo^n = Inaudible for n. An Echo of 0.5 needs 9 repeats, which at an EchoTime of
        // 0.25 add 2.25 seconds.
        end += recipe.EchoTime * std::ceil(std::log(Inaudible) / std::log(recipe.Echo));
    }
    return recipe.Reverb > 0.0f ? end + ReverbSeconds : end;
}

/// What reaches past the end of `mix` comes round to its start.
void MixIn(Samples& mix, const Samples& samples, std::size_t start, float level) {
    // The mix must not be empty. With 100 samples and a start of 98, the sound goes to 98, 99, 0,
    // 1 and so on.
    std::size_t position = start % mix.size();
    for (const float sample : samples) {
        mix[position] += sample * level;
        position = position + 1 < mix.size() ? position + 1 : 0;
    }
}

void AddLayer(Samples& mix, const SoundRecipe& recipe, const SoundLayer& layer) {
    // Equal notes of a layer are rendered once. The level is left out of the key because MixIn
    // applies it, so loud and soft notes share a tone.
    std::map<std::pair<float, int>, Samples> tones;
    for (const Note& note : NotesOf(recipe, layer)) {
        Samples& tone = tones[{note.Frequency, note.Length}];
        if (tone.empty()) {
            tone = Tone::Render(layer, note.Frequency, static_cast<float>(note.Length) * recipe.Step);
        }
        // Worked out in double, since near 180 seconds neighbouring floats are some 15
        // microseconds apart.
        MixIn(mix, tone, ToSamples(layer.Delay + static_cast<double>(note.Start) * recipe.Step), note.Level);
    }
}

/// Feeds the sound back into itself; each repeat is quieter and duller than the last.
void AddRepeats(Samples& samples, float delaySeconds, float feedback) {
    const std::size_t delay = ToSamples(delaySeconds);
    float dulled = 0.0f;
    // Runs forwards in place, so the sample read already holds earlier repeats and is repeated in
    // turn.
    for (std::size_t index = delay; index < samples.size(); ++index) {
        // A one-pole low-pass, which moves 45% of the way to its input. With a feedback of 0.5, a
        // lone sample of 1 first returns as 0.225.
        dulled += 0.45f * (samples[index - delay] - dulled);
        samples[index] += feedback * dulled;
    }
}

/// An all-pass filter: smears the sound in time and leaves its colour alone.
void Diffuse(Samples& samples, float delaySeconds) {
    Samples line(ToSamples(delaySeconds));
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // The slot holds what was stored one delay ago, so it has to be read before it is
        // overwritten.
        float& stored = line[index % line.size()];
        const float delayed = stored;
        stored = samples[index] + 0.6f * delayed;
        samples[index] = delayed - 0.6f * stored;
    }
}

void AddReverb(Samples& mix, float amount) {
    Samples room(mix.size());
    for (const float wallDelay : {0.0293f, 0.0359f, 0.0419f, 0.0467f}) {
        Samples reflections = mix;
        // The feedback makes every delay fade to Inaudible in about ReverbSeconds. For 0.0293 it
        // is about 0.86, which after some 41 rounds leaves 0.002; the dulling only shortens that.
        AddRepeats(reflections, wallDelay, std::pow(Inaudible, wallDelay / ReverbSeconds));
        MixIn(room, reflections, 0, 0.25f);
    }
    // The four copies at 0.25 add up to the dry sound once, and taking it away leaves the
    // reflections alone.
    MixIn(room, mix, 0, -1.0f);
    Diffuse(room, 0.0053f);
    Diffuse(room, 0.0019f);
    MixIn(mix, room, 0, amount);
}

void Normalise(Samples& samples, float peak) {
    float loudest = 0.0f;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // Quiet sounds are raised as well as loud ones lowered. Silence gets a gain of 0 instead of a
    // division by zero.
    const float gain = loudest > 0.0f ? peak / loudest : 0.0f;
    for (float& sample : samples) {
        sample *= gain;
    }
}

}

void Validate(const SoundRecipe& recipe) {
    Require("Volume", recipe.Volume, 0.0f, 1.0f);
    Require("Step", recipe.Step, 0.005f, 10.0f);
    Require("Echo", recipe.Echo, 0.0f, 0.8f);
    Require("EchoTime", recipe.EchoTime, 0.005f, 2.0f);
    Require("Reverb", recipe.Reverb, 0.0f, 1.0f);
    if (recipe.Layers.empty()) {
        throw std::invalid_argument("a sound needs at least one layer");
    }
    std::ranges::for_each(recipe.Layers, ValidateLayer);
    // Comes last, as both lengths need fields already checked. A short loop can ring far longer
    // than it lasts, and Render allocates the ringing length as well.
    Require("The length in seconds", std::max(Length(recipe), RingingLength(recipe)), 0.0f, MaxSeconds);
}

float Length(const SoundRecipe& recipe) {
    // A loop lasts exactly its steps, 2 seconds for 16 steps of 0.125, without delays or tails.
    return recipe.Loop ? static_cast<float>(LongestScore(recipe)) * recipe.Step : RingingLength(recipe);
}

Samples Render(const SoundRecipe& recipe) {
    Samples ringing(ToSamples(RingingLength(recipe)));
    for (const SoundLayer& layer : recipe.Layers) {
        AddLayer(ringing, recipe, layer);
    }
    if (recipe.Echo > 0.0f) {
        AddRepeats(ringing, recipe.EchoTime, recipe.Echo);
    }
    if (recipe.Reverb > 0.0f) {
        AddReverb(ringing, recipe.Reverb);
    }
    Samples result(ToSamples(Length(recipe)));
    // Folds the tail of a loop onto its start: with a loop of 2 seconds that rings for 3, the
    // third second is added to the first. Otherwise both lengths are equal and this copies.
    // Overlaps can raise the peak, so scaling follows.
    MixIn(result, ringing, 0, 1.0f);
    Normalise(result, recipe.Volume);
    return result;
}

}
