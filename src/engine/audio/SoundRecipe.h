#pragma once

#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

/// One instrument of a sound, and what it plays. Times are seconds and frequencies hertz; docs/sound.md has examples.
struct SoundLayer {
    Waveform Wave = Waveform::Sine;
    float Volume = 1.0f;  ///< Against the other layers.
    float Delay = 0.0f;
    std::string Notes = "x";  ///< See ParseNotes.

    float Pitch = 440.0f;    ///< Of the note "x".
    float PitchEnd = 0.0f;   ///< Every note slides by the ratio PitchEnd / Pitch. 0: no slide.
    float SlideTime = 0.0f;  ///< Of the pitch and the low-pass filter. 0: the whole note.
    float Detune = 0.0f;     ///< Semitones to a second oscillator; 0.1 thickens the tone. 0: none.
    float Vibrato = 0.0f;    ///< Semitones.
    float VibratoRate = 6.0f;
    float Bell = 0.0f;       ///< Depth of a phase modulation that fades with the note; 0.5 to 3.
    float BellRatio = 2.0f;  ///< Whole numbers sound like keys, others like metal.

    float Attack = 0.003f;
    float Hold = 0.0f;
    float Sustain = 0.0f;  ///< The share of a note's written length that is added to Hold.
    float Decay = 0.2f;

    float LowPass = 0.0f;     ///< 0: open.
    float LowPassEnd = 0.0f;  ///< 0: no sweep.
    float Resonance = 0.0f;   ///< 0 to 1.
    float HighPass = 0.0f;
    float Drive = 0.0f;  ///< Soft distortion; 1 to 5.
};

/// Everything the synthesiser needs to make an effect or a piece of music.
struct SoundRecipe {
    float Volume = 0.5f;  ///< The loudest sample, 0 to 1.
    float Step = 0.125f;  ///< Seconds a note symbol.
    bool Loop = false;    ///< Shorter layers repeat to match the longest, and tails ring on into the start.
    float Echo = 0.0f;    ///< The level of the first repeat, 0 to 0.8.
    float EchoTime = 0.25f;
    float Reverb = 0.0f;  ///< 0 to 1.
    std::vector<SoundLayer> Layers;
};

}
