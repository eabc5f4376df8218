/*
 * Checks the random sequences kept in the profile, in which each named seed moves on by the golden
 * ratio and keeps its fractional part. A draw returns the stored value and then steps it, so a
 * test sets a seed in the live model and works out the next draws with its own Next. Sources made
 * for one name hold no state of their own and share the sequence. For saving, the map is split
 * into two parallel lists and rebuilt after reading. The last test covers the shuffle of the
 * separate seeded generator.
 */
#include "engine/reflect/Reflection.h"
#include "meta/gacha/GoldenRatioRandom.h"
#include "meta/gacha/GoldenRatioRandomComponent.h"
#include "meta/heroes/RNG.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "support/EngineTest.h"

#include <cmath>
#include <stdexcept>

namespace game {
namespace {

/// The current player's golden-ratio seeds.
class GoldenRatioTest : public EngineTest {
protected:
    GoldenRatioTest() {
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    ~GoldenRatioTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    GoldenRatioRandomComponent& Seeds() const { return Profile->GoldenRationRandom(); }
    GoldenRatioRandomComponent::Model& Model() const {
        return static_cast<GoldenRatioRandomComponent::Model&>(*Seeds().SavedData());
    }
    // The expected step, worked out apart from the tested code: 0.5 becomes 2.118034 and so
    // 0.118034, and the step after that gives 0.736068.
    static float Next(float value) {
        const float moved = value + 1.618034f;
        return moved - std::floor(moved);
    }

    Ref<PlayerProfile> Profile;
};

TEST_F(GoldenRatioTest, DrawsStepByTheGoldenRatioAndLeaveOtherSeedsAlone) {
    const float first = Seeds().NextFloat("A");
    // Written between two draws of A, so a step that touched other seeds would show in B.
    Model().Seeds["B"] = 0.25f;
    EXPECT_GE(first, 0.0f);
    EXPECT_LT(first, 1.0f);
    EXPECT_FLOAT_EQ(Seeds().NextFloat("A"), Next(first));
    EXPECT_FLOAT_EQ(Model().Seeds.At("B"), 0.25f);
}

TEST_F(GoldenRatioTest, TwoSourcesOfOneSeedShareOneSequence) {
    Model().Seeds["S"] = 0.5f;
    GoldenRatioRandom a("S");
    GoldenRatioRandom b("S");
    EXPECT_FLOAT_EQ(a.NextFloat(), 0.5f);
    EXPECT_FLOAT_EQ(b.NextFloat(), Next(0.5f));
    EXPECT_FLOAT_EQ(a.NextFloat(), Next(Next(0.5f)));
}

TEST_F(GoldenRatioTest, TheSequenceContinuesAfterASaveAndALoad) {
    Model().Seeds["A"] = 0.1f;
    Model().Seeds["B"] = 0.7f;
    Seeds().NextFloat("A");
    // Has to run before the lists are read, since draws change just the map. By now A has moved
    // from 0.1 to 0.718034, while B was never drawn.
    Model().BeforeWrite();
    EXPECT_EQ(Model().SeedsKeys, (std::vector<std::string>{"A", "B"}));
    GoldenRatioRandomComponent::Model loaded;
    loaded.SeedsKeys = Model().SeedsKeys;
    loaded.SeedsValues = Model().SeedsValues;
    loaded.AfterRead();
    EXPECT_FLOAT_EQ(loaded.Seeds.At("A"), Next(0.1f));
    EXPECT_FLOAT_EQ(loaded.Seeds.At("B"), 0.7f);
}

TEST_F(GoldenRatioTest, ADamagedRecordLoadsTheShorterListAndTheLastOfARepeatedKey) {
    GoldenRatioRandomComponent::Model loaded;
    loaded.SeedsKeys = {"A", "B", "A", "C"};
    loaded.SeedsValues = {0.1f, 0.2f, 0.3f};
    // Pairs go by index: A 0.1, B 0.2, then A again with 0.3, which replaces the first. C has no
    // fourth value and is dropped.
    loaded.AfterRead();
    EXPECT_EQ(loaded.Seeds.size(), 2u);
    EXPECT_FLOAT_EQ(loaded.Seeds.At("A"), 0.3f);
    EXPECT_FALSE(loaded.Seeds.Contains("C"));
}

TEST_F(GoldenRatioTest, IntegerDrawsConsumeOneDrawAndRefuseBadBoundsWithoutOne) {
    Model().Seeds["I"] = 0.5f;
    GoldenRatioRandom random("I");
    EXPECT_EQ(random.NextInt(0), 0);
    EXPECT_EQ(random.NextInt(5, 5), 5);
    EXPECT_THROW(random.NextInt(-1), std::out_of_range);
    EXPECT_THROW(random.NextInt(3, 2), std::out_of_range);
    // Four calls moved the seed two steps: the empty ranges each used a draw, while the refused
    // ones threw before drawing.
    EXPECT_FLOAT_EQ(Model().Seeds.At("I"), Next(Next(0.5f)));
    // The upper bound is exclusive. The seed stands at 0.736068, so the draw is 10 + 7 = 17.
    EXPECT_EQ(random.NextInt(10, 20), 10 + static_cast<int>(Next(Next(0.5f)) * 10.0f));
}

TEST(RngShuffleTest, TwoElementsSwapExactlyWhenTheDrawIsZero) {
    for (int seed = 0; seed < 8; ++seed) {
        std::vector<int> list{1, 2};
        int32_t draw = 0;
        {
            // Both blocks start from the same seed, so this draw is the one the shuffle will make.
            // The scopes must not overlap, or the second would not start afresh.
            const auto scope = RNG::ScopedSeed(seed);
            draw = RNG::Range(0, 2);
        }
        {
            const auto scope = RNG::ScopedSeed(seed);
            RNG::FisherYatesReshuffle(&list);
        }
        // Two elements take a single draw: index 0 swaps the last element with the first, and
        // index 1 leaves it in place.
        EXPECT_EQ(list, draw == 0 ? (std::vector<int>{2, 1}) : (std::vector<int>{1, 2}));
    }
    EXPECT_TRUE(RNG::CreateFisherYatesReshuffled<int>(nullptr).empty());
    RNG::FisherYatesReshuffle<int>(nullptr);
}

}
}
