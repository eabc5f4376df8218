/*
 * Describes noise settings to the reflection system, so that content can fill them in by name, and
 * turns them into a NoiseGenerator. Groups of fields are copied only under the kinds they belong
 * to; otherwise the generator keeps its own defaults.
 */
#include "core/math/NoiseSettings.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(NoiseType, OpenSimplex2, OpenSimplex2S, Cellular, Perlin, ValueCubic, Value);
DESCRIBE_ENUM(RotationType3D, None, ImproveXYPlanes, ImproveXZPlanes);
DESCRIBE_ENUM(FractalType, None, FBm, Ridged, PingPong, DomainWarpProgressive, DomainWarpIndependent);
DESCRIBE_ENUM(CellularDistanceFunction, Euclidean, EuclideanSq, Manhattan, Hybrid);
DESCRIBE_ENUM(CellularReturnType, CellValue, Distance, Distance2, Distance2Add, Distance2Sub, Distance2Mul,
              Distance2Div);
DESCRIBE_ENUM(DomainWarpType, OpenSimplex2, OpenSimplex2Reduced, BasicGrid);

DESCRIBE(NoiseSettings) {
    FIELD(NoiseType);
    FIELD(Frequency);
    FIELD(RotationType3D);
    FIELD(FractalType);
    FIELD(Octaves);
    FIELD(Lacunarity);
    FIELD(Gain);
    FIELD(WeightedStrength);
    FIELD(PingPongStrength);
    FIELD(CellularDistanceFunction);
    FIELD(CellularReturnType);
    FIELD(CellularJitter);
    FIELD(DomainWarpType);
    FIELD(DomainWarpAmplitude);
    type.Shorthand("Frequency");
}

NoiseGenerator NoiseSettings::CreateNoiseGenerator() const {
    // The settings hold no seed, so the generator starts at seed 0 until its owner sets one.
    NoiseGenerator generator;
    generator.NoiseType = NoiseType;
    generator.Frequency = Frequency;
    generator.RotationType3D = RotationType3D;
    generator.FractalType = FractalType;
    // The enum is qualified because the member of the same name hides it. The two warp kinds pass
    // this test as well, though sampling them reads none of the values copied here.
    if (FractalType != game::FractalType::None) {
        generator.Octaves = Octaves;
        generator.Lacunarity = Lacunarity;
        generator.Gain = Gain;
        generator.WeightedStrength = WeightedStrength;
        generator.PingPongStrength = PingPongStrength;
    }
    if (NoiseType == game::NoiseType::Cellular) {
        generator.CellularDistanceFunction = CellularDistanceFunction;
        generator.CellularReturnType = CellularReturnType;
        generator.CellularJitter = CellularJitter;
    }
    return generator;
}

}
