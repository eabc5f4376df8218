/*
 * Adapts a SubtractiveRandom to the IRandom interface: integer draws go to its own methods, float
 * and percent draws through RandomExtensions. All of them advance the one sequence in Random, so
 * the order and mix of calls decides what later calls return.
 */
#include "core/random/SystemRandom.h"

#include "core/random/RandomExtensions.h"

namespace game {

SystemRandom::SystemRandom() : Random(New<SubtractiveRandom>()) {}

SystemRandom::SystemRandom(int seed) : Random(New<SubtractiveRandom>(seed)) {}

SystemRandom::SystemRandom(Ref<SubtractiveRandom> random) : Random(std::move(random)) {}

int SystemRandom::NextInt() {
    return Random->Next();
}

int SystemRandom::NextInt(int maxExclusive) {
    return Random->Next(maxExclusive);
}

int SystemRandom::NextInt(int minInclusive, int maxExclusive) {
    return Random->Next(minInclusive, maxExclusive);
}

float SystemRandom::NextFloat() {
    return RandomExtensions::NextFloat(*Random);
}

float SystemRandom::NextFloat(float minInclusive, float maxExclusive) {
    // The upper bound can come out too, as the float draw may round up to 1.
    return RandomExtensions::Next(*Random, minInclusive, maxExclusive);
}

float SystemRandom::NextPercent() {
    return RandomExtensions::NextPercent(*Random);
}

}
