/*
 * Scales one SubtractiveRandom draw per call to a boolean, float, percentage or range;
 * SampleAsRandomRange draws from the engine's global source instead.
 */
#include "core/random/RandomExtensions.h"

#include "engine/math/Random.h"

namespace game::RandomExtensions {

bool NextBool(SubtractiveRandom& generator) {
    return generator.Next(2) == 0;
}

float NextFloat(SubtractiveRandom& generator) {
    // Narrowing can round the largest doubles up to exactly 1.
    return static_cast<float>(generator.NextDouble());
}

float NextPercent(SubtractiveRandom& generator) {
    return NextFloat(generator) * 100.0f;
}

float Next(SubtractiveRandom& generator, float min, float max) {
    return (max - min) * NextFloat(generator) + min;
}

float SampleAsRandomRange(Vector2 range) {
    return Random::Range(range.X, range.Y - range.X);
}

}
