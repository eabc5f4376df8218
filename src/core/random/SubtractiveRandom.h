#pragma once

#include "engine/reflect/TypeInfo.h"

#include <array>
#include <cstdint>

namespace game {

/// Knuth's subtractive generator. Equal seeds give equal sequences on every device: levels, maps and bots are rebuilt
/// from stored seeds, so the sequence must never change.
class SubtractiveRandom final : public virtual Object {
public:
    /// Takes a fresh seed, which differs from one generator to the next and repeats in a seeded run.
    SubtractiveRandom();
    explicit SubtractiveRandom(int seed);

    /// In [0, 2^31 - 1).
    int Next();
    /// In [0, maxExclusive). Throws for a negative bound.
    int Next(int maxExclusive);
    /// In [minInclusive, maxExclusive); equal bounds give that bound. Throws when min is above max.
    int Next(int minInclusive, int maxExclusive);
    /// In [0, 1).
    double NextDouble();

private:
    double NextWideSample();

    std::array<std::int32_t, 56> _table{};  ///< Entry 0 is unused.
    int _inext = 0;
    int _inextp = 21;
};

}
