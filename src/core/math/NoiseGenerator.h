#pragma once

namespace game {

enum class NoiseType { OpenSimplex2, OpenSimplex2S, Cellular, Perlin, ValueCubic, Value };
enum class RotationType3D { None, ImproveXYPlanes, ImproveXZPlanes };
enum class FractalType { None, FBm, Ridged, PingPong, DomainWarpProgressive, DomainWarpIndependent };
enum class CellularDistanceFunction { Euclidean, EuclideanSq, Manhattan, Hybrid };
enum class CellularReturnType {
    CellValue,
    Distance,
    Distance2,
    Distance2Add,
    Distance2Sub,
    Distance2Mul,
    Distance2Div
};

/// Seeded coherent noise in two and three dimensions, in about -1..1. Sampling has no side effects.
class NoiseGenerator {
public:
    int Seed = 0;
    game::NoiseType NoiseType = game::NoiseType::OpenSimplex2;
    float Frequency = 0.01f;  ///< Multiplies the coordinates.
    /// Turns the 3D lattice so that slices along the named plane show no grid.
    game::RotationType3D RotationType3D = game::RotationType3D::None;

    game::FractalType FractalType = game::FractalType::None;  ///< The two warp kinds sample a single layer.
    int Octaves = 3;
    float Lacunarity = 2.0f;        ///< Frequency factor between layers.
    float Gain = 0.5f;              ///< Amplitude factor between layers.
    float WeightedStrength = 0.0f;  ///< How much a low layer mutes the next ones, 0..1.
    float PingPongStrength = 2.0f;

    game::CellularDistanceFunction CellularDistanceFunction = game::CellularDistanceFunction::EuclideanSq;
    game::CellularReturnType CellularReturnType = game::CellularReturnType::Distance;
    float CellularJitter = 1.0f;  ///< 0 puts the cells' points on a regular grid.

    float GetNoise(float x, float y) const;
    float GetNoise(float x, float y, float z) const;
};

}
