/*
 * Fixes the number sequences of the seeded generator and the limits of the helpers that draw from
 * it. The sequence tests compare exact numbers, or run a twin with the same seed beside the source
 * under test. The range tests go through Extremes, which draws many times and compares the lowest
 * and highest result with the expected ends, so they show both that limits are kept and that they
 * are nearly reached.
 */
#include "core/random/RandomExtensions.h"
#include "core/random/RandomRangeFloat.h"
#include "core/random/RandomUtils.h"
#include "core/random/SystemRandom.h"
#include "engine/math/Random.h"
#include "support/EngineTest.h"

#include <climits>

namespace game {
namespace {

using RandomSources = EngineTest;

/// The lowest and the highest of many draws.
std::pair<float, float> Extremes(const std::function<float()>& draw) {
    // With 2000 even draws the average gap at an end is 1/2000 of the range, 0.002 for a width of
    // 4, far below the tolerances used.
    std::vector<float> draws(2000);
    std::ranges::generate(draws, draw);
    return {std::ranges::min(draws), std::ranges::max(draws)};
}

TEST_F(RandomSources, SeedsGiveTheSequencesThatSavesRelyOn) {
    const struct {
        // Seeds 42 and -42 give the same sequence, so the sign is dropped. INT_MIN has no positive
        // counterpart in an int and needs its own handling: it starts like seed 0 but has drifted
        // by 2 at the two hundredth number.
        int Seed;
        int First;
        int TwoHundredth;
    } cases[] = {
        {0, 1559595546, 2089259456},          {42, 1434747710, 1906967348},        {-42, 1434747710, 1906967348},
        {1700000000, 1820570548, 1060581833}, {2100000000, 1124041026, 186927200}, {INT_MIN, 1559595546, 2089259454},
    };
    for (const auto& [seed, first, twoHundredth] : cases) {
        SubtractiveRandom generator(seed);
        EXPECT_EQ(generator.Next(), first) << seed;
        // Throws away numbers 2 to 199, so the next call yields number 200.
        for (int i = 2; i < 200; ++i) {
            generator.Next();
        }
        EXPECT_EQ(generator.Next(), twoHundredth) << seed;
    }
}

TEST_F(RandomSources, BoundsAreHonouredOrRefused) {
    SystemRandom random(42);
    EXPECT_EQ(random.NextInt(100), 66);
    EXPECT_EQ(random.NextInt(-10, 90), 4);
    // An empty range returns its lower end, and a maximum of 0 returns 0. A negative maximum or
    // reversed bounds throw.
    EXPECT_EQ(random.NextInt(5, 5), 5);
    EXPECT_EQ(random.NextInt(0), 0);
    EXPECT_THROW(random.NextInt(-1), std::out_of_range);
    EXPECT_THROW(random.NextInt(2, 1), std::out_of_range);

    // The width of this range is 4294967295, too large for an int. Computed in an int it would
    // overflow, and the draws would not reach both ends.
    const auto [low, high] = Extremes([&] { return static_cast<float>(random.NextInt(INT_MIN, INT_MAX)); });
    EXPECT_LT(low, -2e9f);
    EXPECT_GT(high, 2e9f);
}

TEST_F(RandomSources, WrappersOfOneGeneratorShareItsSequence) {
    const auto shared = New<SubtractiveRandom>(7);
    SubtractiveRandom twin(7);
    // The wrapper is a temporary, but it advances the shared generator. The three checks therefore
    // use up draws one, two and three of both sequences, and their order matters.
    EXPECT_EQ(SystemRandom(shared).NextInt(), twin.Next());
    EXPECT_EQ(SystemRandom(shared).NextPercent(), static_cast<float>(twin.NextDouble()) * 100);
    EXPECT_EQ(RandomExtensions::NextBool(*shared), twin.Next(2) == 0);
}

TEST_F(RandomSources, UnseededSourcesDifferButFollowTheSeedOfTheRun) {
    Random::SeedRun(5);
    const int first = SystemRandom().NextInt();
    // Two sources made one after the other must not repeat each other, although both derive from
    // the run's seed.
    EXPECT_NE(SystemRandom().NextInt(), first);
    Random::SeedRun(5);
    EXPECT_EQ(SystemRandom().NextInt(), first);
}

TEST_F(RandomSources, DrawsFillTheirRanges) {
    SystemRandom random(1);
    RandomRangeFloat written;
    Assets::Read(written, Json::Parse("[1, 3]"));
    const struct {
        std::function<float()> Draw;
        float Low;
        float High;
    } cases[] = {
        {[&] { return random.NextFloat(4, 2); }, 2, 4},
        {[] { return RandomUtils::Range({2, 5}); }, 2, 3},
        {[] { return RandomRangeFloat(10, 0.2f, RandomRangeType::RelativeRandom).Sample(); }, 8, 12},
        {[] { return RandomRangeFloat(10, 0.2f, RandomRangeType::AbsoluteRandom).Sample(); }, 9.8f, 10.2f},
        {[&] { return written.Sample(); }, 1, 3},
    };
    for (const auto& [draw, low, high] : cases) {
        const auto [lowest, highest] = Extremes(draw);
        EXPECT_NEAR(lowest, low, 0.03f);
        EXPECT_NEAR(highest, high, 0.03f);
    }
}

TEST_F(RandomSources, JitterStaysInItsConeAndKeepsTheLength) {
    const Vector3 vector{3, 0, 4};
    // A negative angle leaves the vector exactly as it was.
    EXPECT_EQ(RandomUtils::ConeJittered(vector, -10), vector);
    EXPECT_NEAR(RandomUtils::ConeJittered(vector, 30).Magnitude(), 5, 1e-4f);
    const auto turn = [&] { return Vector3::Angle(vector, RandomUtils::ConeJittered(vector, 30)); };
    // The angle is measured from the axis to the side of the cone, so 30 allows turns up to 30 and
    // not 15 degrees.
    EXPECT_NEAR(Extremes(turn).second, 30, 0.3f);
}

}
}
