#pragma once

#include "core/math/NoiseSettings.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

/// Samples one, two or three unrelated noises, each in about -1..1, at a number, a Vector2 or a Vector3.
/// A new sampler has a random seed.
class NoiseSampler {
public:
    static constexpr float DimensionOffsetAmplitude = 127.4f;

    /// How far apart the components of a vector sample are taken.
    float DimensionOffsetX = 0.0f;
    float DimensionOffsetY = 0.0f;
    float DimensionOffsetZ = 0.0f;
    NoiseGenerator NoiseInstance;

    NoiseSampler();
    explicit NoiseSampler(const NoiseSettings& settings);

    /// Also takes the seed back to the generator's default.
    void ApplySettings(const NoiseSettings& settings);
    void SetSeed(int seed) { NoiseInstance.Seed = seed; }

    float Get(float pos) const;
    float Get(Vector2 pos) const;
    float Get(Vector3 pos) const;
    Vector2 Get2D(float pos) const;
    Vector2 Get2D(Vector2 pos) const;
    Vector2 Get2D(Vector3 pos) const;
    Vector3 Get3D(float pos) const;
    Vector3 Get3D(Vector2 pos) const;
    Vector3 Get3D(Vector3 pos) const;

    float Get(auto pos, float amplitude) const { return Get(pos) * amplitude; }
    Vector2 Get2D(auto pos, Vector2 amplitude) const { return Get2D(pos) * amplitude; }
    Vector3 Get3D(auto pos, Vector3 amplitude) const { return Get3D(pos) * amplitude; }

    /// From 0 to the amplitude.
    float GetNormalized(auto pos, float amplitude = 1.0f) const { return (Get(pos) + 1.0f) * 0.5f * amplitude; }

    Vector2 GetNormalized2D(auto pos, Vector2 amplitude = Vector2::One) const {
        return (Get2D(pos) + Vector2::One) * 0.5f * amplitude;
    }

    Vector3 GetNormalized3D(auto pos, Vector3 amplitude = Vector3::One) const {
        return (Get3D(pos) + Vector3::One) * 0.5f * amplitude;
    }
};

}
