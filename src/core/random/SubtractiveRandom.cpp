/*
 * Generates a repeatable sequence from a 55-entry table: each draw subtracts one entry from
 * another, stores the result and returns it. The constructor fills and mixes the table from the
 * seed. The other draws are scaled from Next(), so changing how many times it is called shifts all
 * later results.
 */
#include "core/random/SubtractiveRandom.h"

#include "engine/math/Random.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace game {
namespace {

constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t SeedBase = 161803398;

/// Large seeds overflow 32 bits here, and the sequences depend on the wrap.
std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    const auto difference = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    return difference < 0 ? difference + Modulus : difference;
}

}

SubtractiveRandom::SubtractiveRandom() : SubtractiveRandom(Random::NextSeed()) {}

SubtractiveRandom::SubtractiveRandom(int seed) {
    // The absolute value of the smallest int does not fit in an int, so that seed uses Modulus
    // instead.
    std::int32_t previous = SeedBase - (seed == std::numeric_limits<int>::min() ? Modulus : std::abs(seed));
    std::int32_t current = 1;
    _table[55] = previous;
    for (int i = 1; i < 55; ++i) {
        // As 21 and 55 share no factor, this visits each entry from 1 to 54 once: 21, 42, 8 and so
        // on.
        const int index = 21 * i % 55;
        _table[index] = current;
        current = Subtract(previous, current);
        previous = _table[index];
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i <= 55; ++i) {
            _table[i] = Subtract(_table[i], _table[1 + (i + 30) % 55]);
        }
    }
}

int SubtractiveRandom::Next() {
    // Both indexes wrap from 55 to 1; the first draw uses entries 1 and 22.
    _inext = _inext % 55 + 1;
    _inextp = _inextp % 55 + 1;
    const std::int32_t sample = Subtract(_table[_inext], _table[_inextp]);
    // A stored Modulus would make NextDouble return 1, outside its half-open range.
    _table[_inext] = sample == Modulus ? Modulus - 1 : sample;
    return _table[_inext];
}

int SubtractiveRandom::Next(int maxExclusive) {
    if (maxExclusive < 0) {
        throw std::out_of_range("The upper bound of a random number is negative");
    }
    return static_cast<int>(NextDouble() * maxExclusive);
}

int SubtractiveRandom::Next(int minInclusive, int maxExclusive) {
    if (minInclusive > maxExclusive) {
        throw std::out_of_range("The lower bound of a random number is above the upper one");
    }
    const std::int64_t range = std::int64_t{maxExclusive} - minInclusive;
    const double sample = range <= Modulus ? NextDouble() : NextWideSample();
    return static_cast<int>(static_cast<std::int64_t>(sample * static_cast<double>(range)) + minInclusive);
}

double SubtractiveRandom::NextDouble() {
    return Next() * (1.0 / Modulus);
}

double SubtractiveRandom::NextWideSample() {
    const double magnitude = Next();
    // The second draw only picks the sign. The sum below then runs from 0 to 2 * Modulus - 2, and
    // the divisor is one more, which keeps the result below 1.
    const double sample = Next() % 2 == 0 ? -magnitude : magnitude;
    return (sample + (Modulus - 1)) / (2.0 * Modulus - 1);
}

}
