/*
 * Forwards draws to the engine's random source; a seed holder saves the state before seeding, so
 * nested holders unwind to the outer sequence.
 */
#include "meta/heroes/RNG.h"

namespace game {

RNG::ScopedSeedHolder::ScopedSeedHolder(int seed) : _kept(engine::Random::SaveState()) {
    engine::Random::Seed(seed);
}

RNG::ScopedSeedHolder::~ScopedSeedHolder() {
    engine::Random::RestoreState(_kept);
}

float RNG::Range(float start, float endInclusive) {
    return engine::Random::Range(start, endInclusive);
}

int32_t RNG::Range(int32_t start, int32_t endExclusive) {
    return engine::Random::Range(start, endExclusive);
}

}
