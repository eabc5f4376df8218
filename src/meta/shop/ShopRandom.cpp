/*
 * Keeps one random sequence for the shop, built at the first draw unless Seed has already set one;
 * a static reset drops it.
 */
#include "meta/shop/ShopRandom.h"

#include "core/random/SystemRandom.h"
#include "engine/math/Random.h"
#include "engine/object/Statics.h"

namespace game {

namespace {

Ref<SystemRandom> source;

ON_RESET {
    source = {};
}

/// Folds the global source's state into a non-negative seed.
int SeedFromGlobalState() {
    const std::uint64_t bits = engine::Random::SaveState().Bits;
    const std::uint64_t mixed = (bits ^ (bits >> 31)) * 0x9E3779B97F4A7C15ull;
    // Shifting by 33 leaves 31 bits, so the result fits an int and is not negative.
    return static_cast<int>((mixed >> 33) & 0x7fffffff);
}

}

Handle<IRandom> ShopRandom::Source() {
    if (!source) {
        source = New<SystemRandom>(SeedFromGlobalState());
    }
    return Handle<IRandom>(source.Get());
}

void ShopRandom::Seed(int seed) {
    source = New<SystemRandom>(seed);
}

}
