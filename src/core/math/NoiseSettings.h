#pragma once

#include "core/math/NoiseGenerator.h"

namespace game {

enum class DomainWarpType { OpenSimplex2, OpenSimplex2Reduced, BasicGrid };

/// A noise as content describes it; NoiseGenerator explains the fields. A bare number is the frequency.
class NoiseSettings {
public:
    game::NoiseType NoiseType = game::NoiseType::OpenSimplex2;
    float Frequency = 1.0f;
    game::RotationType3D RotationType3D = game::RotationType3D::None;

    game::FractalType FractalType = game::FractalType::None;
    int Octaves = 3;
    float Lacunarity = 2.0f;
    float Gain = 0.5f;
    float WeightedStrength = 0.0f;
    float PingPongStrength = 2.0f;

    game::CellularDistanceFunction CellularDistanceFunction = game::CellularDistanceFunction::EuclideanSq;
    game::CellularReturnType CellularReturnType = game::CellularReturnType::Distance;
    float CellularJitter = 1.0f;

    /// These two are only stored: sampling never warps its coordinates.
    game::DomainWarpType DomainWarpType = game::DomainWarpType::OpenSimplex2;
    float DomainWarpAmplitude = 1.0f;

    NoiseGenerator CreateNoiseGenerator() const;
};

}
