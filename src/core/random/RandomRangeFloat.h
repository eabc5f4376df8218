#pragma once

namespace game {

enum class RandomRangeType {
    AbsoluteRandom,  ///< Value, give or take Random.
    RelativeRandom,  ///< Value, give or take the share Random of it.
    Range,           ///< From Value to Random.
};

/// A number with a random spread. In content: a bare number for no spread, [1, 3] for a range.
struct RandomRangeFloat {
    float Value = 0.0f;
    RandomRangeType RandomType = RandomRangeType::AbsoluteRandom;
    float Random = 0.0f;

    RandomRangeFloat() = default;
    RandomRangeFloat(float value, float random, RandomRangeType type)
        : Value(value), RandomType(type), Random(random) {}

    /// A draw of the engine's global source. Throws for an unknown type.
    float Sample() const;
};

}
