#pragma once

#include "core/random/IRandom.h"

#include <string>

namespace game {

/// One golden-ratio seed of the current player as a random source. It keeps no number of its own: two sources of one
/// seed advance one shared sequence.
class GoldenRatioRandom final : public IRandom {
public:
    std::string SeedId;

    GoldenRatioRandom() = default;
    explicit GoldenRatioRandom(std::string seedId) : SeedId(std::move(seedId)) {}

    int NextInt() override;
    /// Throws for a negative bound, drawing nothing.
    int NextInt(int maxExclusive) override;
    /// Throws when the bounds are reversed, drawing nothing.
    int NextInt(int minInclusive, int maxExclusive) override;
    float NextFloat() override;
    float NextFloat(float minInclusive, float maxExclusive) override;
    float NextPercent() override;
    /// Two draws folded into one number of [0, 1] with finer steps, for ranges beyond 32 bits.
    double NextFloatForLargeRange();
};

}
