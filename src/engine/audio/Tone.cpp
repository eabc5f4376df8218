/*
 * Renders one note by passing a single mono buffer through stages that rewrite it in place. Render
 * sizes the buffer from Duration, sums one or two oscillators into it, then applies drive,
 * low-pass, high-pass and envelope. The order shapes the sound: drive bends the mix of both
 * oscillators, and the filters then work on the overtones it adds. Oscillators and filters live
 * for one pass, so no state carries over from one note to the next.
 */
#include "engine/audio/Tone.h"

#include "engine/audio/Synthesiser.h"
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine::Tone {

namespace {

constexpr float SampleTime = 1.0f / Synthesiser::SampleRate;
constexpr float Turn = 2.0f * Math::Pi;
// Kept below half the sample rate, where the tangent in SetCutOff would grow without bound.
constexpr float HighestFrequency = 0.45f * Synthesiser::SampleRate;

// Pitch and cut-off move slowly, so they are worked out once in this many samples.
constexpr std::size_t ControlInterval = 16;

float Wrap(float phase) {
    return phase - std::floor(phase);
}

/// A wave whose steps are rounded off over one sample, which keeps high notes free of harsh aliasing.
class Oscillator {
public:
    explicit Oscillator(const SoundLayer& layer) : _wave(layer.Wave), _bellRatio(layer.BellRatio) {}

    // The step is the part of a turn covered by one sample: 441 Hz gives 0.01. The cap holds it to
    // 0.45, so the two rounded zones in Saw never overlap.
    void SetFrequency(float frequency) { _step = std::min(frequency, HighestFrequency) * SampleTime; }

    float Next(float bellDepth) {
        float phase = _phase;
        _phase = Wrap(_phase + _step);
        if (bellDepth > 0.0f) {
            // A second sine pushes the phase back and forth. The depth is in radians, hence the
            // division by Turn.
            phase = Wrap(phase + bellDepth * std::sin(Turn * _bellPhase) / Turn);
            _bellPhase = Wrap(_bellPhase + _step * _bellRatio);
        }
        return Shape(phase);
    }

private:
    float Shape(float phase) {
        switch (_wave) {
        case Waveform::Triangle:
            // The offset makes the wave start at 0 and rise like a sine: phase 0 gives 0, 0.25
            // gives 1 and 0.75 gives -1.
            return 4.0f * std::abs(Wrap(phase + 0.75f) - 0.5f) - 1.0f;
        case Waveform::Square:
            // Two saws half a turn apart cancel each other's slope and leave a level: at phase
            // 0.25 this is 0.5 - (-0.5) = 1, at 0.75 it is -1. Both edges get their rounding from
            // Saw.
            return Saw(Wrap(phase + 0.5f)) - Saw(phase);
        case Waveform::Saw:
            return Saw(phase);
        case Waveform::Noise:
            // The generator keeps its default seed, so each render repeats the same noise. The
            // phase plays no part here.
            return static_cast<float>(_noise()) / static_cast<float>(std::minstd_rand::max()) * 2.0f - 1.0f;
        default:
            return std::sin(Turn * phase);
        }
    }

    float Saw(float phase) const {
        const float ramp = 2.0f * phase - 1.0f;
        // The bare ramp jumps from 1 to -1 where the phase wraps. The two corrections bend both
        // sides towards 0: at phase 0, -1 + 1 = 0, and just before the wrap, 1 - 1 = 0.
        if (phase < _step) {
            const float untilSmooth = 1.0f - phase / _step;
            return ramp + untilSmooth * untilSmooth;
        }
        if (phase > 1.0f - _step) {
            const float sinceSmooth = 1.0f - (1.0f - phase) / _step;
            return ramp - sinceSmooth * sinceSmooth;
        }
        return ramp;
    }

    Waveform _wave;
    float _bellRatio;
    float _step = 0.0f;
    float _phase = 0.0f;
    float _bellPhase = 0.0f;
    std::minstd_rand _noise;
};

/// A two-pole state-variable filter, which stays stable while its cut-off sweeps.
class Filter {
public:
    // More resonance means less damping, and so a stronger peak at the cut-off.
    explicit Filter(float resonance) : _damping(Math::Lerp(1.414f, 0.15f, resonance)) {}

    void SetCutOff(float frequency) { _gain = std::tan(Math::Pi * std::min(frequency, HighestFrequency) * SampleTime); }

    float HighPass(float input) {
        // The low and band outputs depend on this sample's high output, so the equation is solved
        // for it here, from the states the previous sample left. Both states must stay untouched
        // until this is done.
        const float high = (input - (_damping + _gain) * _bandState - _lowState) / (1.0f + _gain * (_damping + _gain));
        const float band = _gain * high + _bandState;
        _low = _gain * band + _lowState;
        _bandState = band + _gain * high;
        _lowState = _low + _gain * band;
        return high;
    }

    float LowPass(float input) {
        // Called for its side effect: it advances the shared state and leaves the low output in
        // _low.
        HighPass(input);
        return _low;
    }

private:
    float _damping;
    float _gain = 0.0f;
    float _bandState = 0.0f;
    float _lowState = 0.0f;
    float _low = 0.0f;
};

/// Starts and ends at exactly zero, so that a note never clicks.
float Envelope(const SoundLayer& layer, float time, float duration) {
    // Without an attack the rise is 1 from the first sample, which also avoids dividing by zero.
    const float rise = layer.Attack > 0.0f ? Math::Clamp01(time / layer.Attack) : 1.0f;
    // Stays at 1 until Decay seconds before the end. Cubing it makes the level drop fast and then
    // tail off: halfway through the decay it is 0.125.
    const float fall = Math::Clamp01((duration - time) / layer.Decay);
    return rise * fall * fall * fall;
}

/// The factor that carries `from` to `to` evenly, as the ear hears it. A `to` of zero means no slide.
float SlideFactor(const SoundLayer& layer, float from, float to, float time, float duration) {
    const float slideTime = layer.SlideTime > 0.0f ? layer.SlideTime : duration;
    // Equal times give equal ratios: from 440 to 880, the factor at half the slide time is about
    // 1.414. After the slide time it holds its last value.
    return to > 0.0f ? std::pow(to / from, Math::Clamp01(time / slideTime)) : 1.0f;
}

void AddOscillator(std::vector<float>& samples, const SoundLayer& layer, float frequency, float duration) {
    Oscillator oscillator(layer);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float time = static_cast<float>(index) * SampleTime;
        if (index % ControlInterval == 0) {
            // Only the ratio of PitchEnd to Pitch counts, so every note slides by the same
            // interval: 200 to 100 takes any frequency down an octave.
            const float slide = SlideFactor(layer, layer.Pitch, layer.PitchEnd, time, duration);
            // Vibrato is in semitones, so 12 would swing the frequency between half and double.
            const float vibrato = std::exp2(layer.Vibrato * std::sin(Turn * layer.VibratoRate * time) / 12.0f);
            oscillator.SetFrequency(frequency * slide * vibrato);
        }
        // Adds to the buffer, so that a second call mixes in another oscillator. The bell depth
        // follows the envelope, so the tone grows plainer as the note fades.
        samples[index] += oscillator.Next(layer.Bell * Envelope(layer, time, duration));
    }
}

void ApplyLowPass(std::vector<float>& samples, const SoundLayer& layer, float duration) {
    Filter filter(layer.Resonance);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        if (index % ControlInterval == 0) {
            const float time = static_cast<float>(index) * SampleTime;
            // Index 0 always gets here, so the cut-off is set before the first sample is filtered.
            filter.SetCutOff(layer.LowPass * SlideFactor(layer, layer.LowPass, layer.LowPassEnd, time, duration));
        }
        samples[index] = filter.LowPass(samples[index]);
    }
}

void ApplyHighPass(std::vector<float>& samples, float cutOff) {
    Filter filter(0.0f);
    filter.SetCutOff(cutOff);
    for (float& sample : samples) {
        sample = filter.HighPass(sample);
    }
}

void ApplyDrive(std::vector<float>& samples, float drive) {
    for (float& sample : samples) {
        // Keeps samples within -1 and 1 however large the drive; a drive of 1 doubles the input
        // first.
        sample = std::tanh(sample * (1.0f + drive));
    }
}

void ApplyEnvelope(std::vector<float>& samples, const SoundLayer& layer, float duration) {
    // A detuned layer sums two oscillators, so each counts for half.
    const float gain = layer.Detune != 0.0f ? 0.5f * layer.Volume : layer.Volume;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] *= gain * Envelope(layer, static_cast<float>(index) * SampleTime, duration);
    }
}

}

float Duration(const SoundLayer& layer, float writtenSeconds) {
    // The longer of attack and sustained part comes first, so the attack is over before the decay
    // begins. With Attack 0.1, Sustain 0.5, Hold 0.1, Decay 0.3 and one written second, the note
    // lasts 0.5 + 0.1 + 0.3 = 0.9 seconds.
    return std::max(layer.Attack, layer.Sustain * writtenSeconds) + layer.Hold + layer.Decay;
}

std::vector<float> Render(const SoundLayer& layer, float frequency, float writtenSeconds) {
    const float duration = Duration(layer, writtenSeconds);
    // The samples start at zero, which AddOscillator relies on.
    std::vector<float> samples(Math::ToInt(duration * Synthesiser::SampleRate));
    AddOscillator(samples, layer, frequency, duration);
    if (layer.Detune != 0.0f) {
        // Detune is in semitones: 12 doubles the frequency.
        AddOscillator(samples, layer, frequency * std::exp2(layer.Detune / 12.0f), duration);
    }
    if (layer.Drive > 0.0f) {
        ApplyDrive(samples, layer.Drive);
    }
    if (layer.LowPass > 0.0f) {
        ApplyLowPass(samples, layer, duration);
    }
    if (layer.HighPass > 0.0f) {
        ApplyHighPass(samples, layer.HighPass);
    }
    // Comes last so that whatever still rings in the filters fades out with the note.
    ApplyEnvelope(samples, layer, duration);
    return samples;
}

}
