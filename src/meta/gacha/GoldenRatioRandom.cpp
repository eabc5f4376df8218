/*
 * Turns the current player's named seed into the integer, range and percent draws of a random
 * source. Every draw comes down to the NextFloat without arguments, which advances the sequence
 * kept in the profile, so the number and order of calls shape all later results of that seed.
 */
#include "meta/gacha/GoldenRatioRandom.h"

#include "engine/math/Math.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/gacha/GoldenRatioRandomComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

#include <cstdint>
#include <stdexcept>

namespace game {

DESCRIBE(GoldenRatioRandom, IRandom) {
    FIELD(SeedId);
}

namespace {

constexpr float TwoPow31 = 2147483648.0f;

}

float GoldenRatioRandom::NextFloat() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        Throw("A golden-ratio draw needs a current player");
    }
    return profile->GoldenRationRandom().NextFloat(SeedId);
}

int GoldenRatioRandom::NextInt() {
    return engine::Math::ToInt(NextFloat() * TwoPow31);
}

int GoldenRatioRandom::NextInt(int maxExclusive) {
    if (maxExclusive < 0) {
        throw std::out_of_range("maxExclusive: maxExclusive value must be positive");
    }
    // A bound of 0 passes the check and gives 0, but still advances the seed.
    return engine::Math::ToInt(NextFloat() * static_cast<float>(maxExclusive));
}

int GoldenRatioRandom::NextInt(int minInclusive, int maxExclusive) {
    if (maxExclusive < minInclusive) {
        throw std::out_of_range("maxExclusive: maxExclusive is less then minInclusive");
    }
    // Widened to 64 bits before subtracting, since the distance between two ints can pass the
    // 32-bit limit: from -2000000000 to 2000000000 it is 4000000000.
    const int64_t range = static_cast<int64_t>(maxExclusive) - minInclusive;
    if (range <= 2147483647) {
        // For 10 to 20, a draw of 0.5 gives 10 + 5 = 15.
        return minInclusive + engine::Math::ToInt(NextFloat() * static_cast<float>(range));
    }
    return minInclusive + engine::Math::ToInt(NextFloatForLargeRange() * static_cast<double>(range));
}

float GoldenRatioRandom::NextFloat(float minInclusive, float maxExclusive) {
    return (maxExclusive - minInclusive) * NextFloat() + minInclusive;
}

float GoldenRatioRandom::NextPercent() {
    return NextFloat() * 100.0f;
}

double GoldenRatioRandom::NextFloatForLargeRange() {
    // Two separate statements fix the order of the draws; one call moves the seed on twice.
    const int a = engine::Math::ToInt(NextFloat() * TwoPow31);
    const int b = engine::Math::ToInt(NextFloat() * TwoPow31);
    const int r = b % 2 != 0 ? a : -a;
    return (r + 2147483646.0) / 4294967293.0;
}

}
