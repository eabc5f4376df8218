#pragma once

#include "core/random/SubtractiveRandom.h"
#include "engine/math/Vector2.h"

/// Single-precision draws from a generator.
namespace game::RandomExtensions {

bool NextBool(SubtractiveRandom& generator);
/// In [0, 1].
float NextFloat(SubtractiveRandom& generator);
/// In [0, 100].
float NextPercent(SubtractiveRandom& generator);
/// Between the bounds, which may come in either order.
float Next(SubtractiveRandom& generator, float min, float max);
/// A draw of the global source between x and y - x (not y).
float SampleAsRandomRange(Vector2 range);

}
