/*
 * Builds vectors of noise from a single generator by reading it at shifted positions. The first
 * component is read at the position itself and the others at the offsets that ApplySettings
 * derives. Get3D extends Get2D, so both agree in their first two components.
 */
#include "core/math/NoiseSampler.h"

#include "engine/math/Random.h"

#include <limits>

namespace game {
namespace {

int RandomSeed() {
    return Random::Range(0, std::numeric_limits<int>::max());
}

}

NoiseSampler::NoiseSampler() {
    SetSeed(RandomSeed());
}

NoiseSampler::NoiseSampler(const NoiseSettings& settings) {
    // Has to come before SetSeed: it replaces the whole generator, seed included, and would undo a
    // seed set earlier.
    ApplySettings(settings);
    SetSeed(RandomSeed());
}

void NoiseSampler::ApplySettings(const NoiseSettings& settings) {
    NoiseInstance = settings.CreateNoiseGenerator();
    // A Frequency of 0.5 gives offsets of 63.7, -44.59 and 121.03.
    DimensionOffsetX = DimensionOffsetAmplitude * settings.Frequency;
    DimensionOffsetY = -DimensionOffsetAmplitude * 0.7f * settings.Frequency;
    DimensionOffsetZ = DimensionOffsetAmplitude * 1.9f * settings.Frequency;
}

float NoiseSampler::Get(float pos) const {
    // A single number walks along the line y = 0 of the 2D noise.
    return NoiseInstance.GetNoise(pos, 0.0f);
}

float NoiseSampler::Get(Vector2 pos) const {
    return NoiseInstance.GetNoise(pos.X, pos.Y);
}

float NoiseSampler::Get(Vector3 pos) const {
    return NoiseInstance.GetNoise(pos.X, pos.Y, pos.Z);
}

Vector2 NoiseSampler::Get2D(float pos) const {
    return {Get(pos), Get(Vector2{pos, DimensionOffsetY})};
}

Vector2 NoiseSampler::Get2D(Vector2 pos) const {
    return {Get(pos), Get(pos + Vector2{DimensionOffsetX, DimensionOffsetY})};
}

Vector2 NoiseSampler::Get2D(Vector3 pos) const {
    return {Get(pos), Get(pos + Vector3(DimensionOffsetX, DimensionOffsetY, 0.0f))};
}

Vector3 NoiseSampler::Get3D(float pos) const {
    return Vector3(Get2D(pos), Get(Vector2{pos, DimensionOffsetZ}));
}

Vector3 NoiseSampler::Get3D(Vector2 pos) const {
    return Vector3(Get2D(pos), Get(pos + Vector2{DimensionOffsetY, DimensionOffsetZ}));
}

Vector3 NoiseSampler::Get3D(Vector3 pos) const {
    return Vector3(Get2D(pos), Get(pos + Vector3(DimensionOffsetY, DimensionOffsetX, DimensionOffsetZ)));
}

}
