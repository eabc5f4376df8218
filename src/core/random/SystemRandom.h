#pragma once

#include "core/random/IRandom.h"
#include "core/random/SubtractiveRandom.h"

namespace game {

/// The default random source.
class SystemRandom final : public IRandom {
public:
    Ref<SubtractiveRandom> Random;

    /// Takes a fresh seed.
    SystemRandom();
    explicit SystemRandom(int seed);
    /// Shares one sequence with every other user of the generator.
    explicit SystemRandom(Ref<SubtractiveRandom> random);

    int NextInt() override;
    int NextInt(int maxExclusive) override;
    int NextInt(int minInclusive, int maxExclusive) override;
    float NextFloat() override;
    float NextFloat(float minInclusive, float maxExclusive) override;
    float NextPercent() override;
};

}
