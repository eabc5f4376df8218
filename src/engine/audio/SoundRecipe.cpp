/*
 * Lists the waveforms and the fields of layers and recipes for reflection, through which AudioClip
 * fills a recipe from JSON; no limits are set here, as Synthesiser::Validate checks ranges once a
 * recipe is read.
 */
#include "engine/audio/SoundRecipe.h"

#include "engine/reflect/Describe.h"

namespace engine {

DESCRIBE_ENUM(Waveform, Sine, Triangle, Square, Saw, Noise);

DESCRIBE(SoundLayer) {
    FIELD(Wave);
    FIELD(Volume);
    FIELD(Delay);
    FIELD(Notes);
    FIELD(Pitch);
    FIELD(PitchEnd);
    FIELD(SlideTime);
    FIELD(Detune);
    FIELD(Vibrato);
    FIELD(VibratoRate);
    FIELD(Bell);
    FIELD(BellRatio);
    FIELD(Attack);
    FIELD(Hold);
    FIELD(Sustain);
    FIELD(Decay);
    FIELD(LowPass);
    FIELD(LowPassEnd);
    FIELD(Resonance);
    FIELD(HighPass);
    FIELD(Drive);
}

DESCRIBE(SoundRecipe) {
    FIELD(Volume);
    FIELD(Step);
    FIELD(Loop);
    FIELD(Echo);
    FIELD(EchoTime);
    FIELD(Reverb);
    FIELD(Layers);
}

}
