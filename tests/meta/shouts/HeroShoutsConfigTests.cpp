/*
 * Checks how a shout is drawn for a moment and how its text id is made. A draw weighs the shouts
 * of the moment against a weight for saying nothing, at the player's level, and leaves out shouts
 * whose conditions fail. As the result is random, the tests repeat the draw thousands of times and
 * compare counts with wide bounds, or pick weights that leave one possible outcome.
 */
#include "meta/shouts/CompositeTextId.h"
#include "meta/shouts/HeroShoutsConfig.h"
#include "meta/shouts/HeroSingleShoutConfig.h"
#include "support/EngineTest.h"

#include <map>

namespace game {
namespace {

class Fails final : public IHeroShoutCondition {
public:
    bool IsMet() override { return false; }
};

/// A configuration of shouts over a few moments; the draws are counted over many attempts.
class HeroShoutsTest : public EngineTest {
protected:
    using Weights = std::vector<HeroShoutsConfig::ShoutWeight>;

    static Ref<HeroSingleShoutConfig> Shout() { return New<HeroSingleShoutConfig>(); }

    /// How many of 4000 draws chose the shout.
    int Draws(HeroShoutMoment moment, int level, const Ref<HeroSingleShoutConfig>& shout) {
        int chosen = 0;
        for (int draw = 0; draw < 4000; ++draw) {
            chosen += Config->GetRandomShoutFor(moment, level) == shout ? 1 : 0;
        }
        return chosen;
    }

    Ref<HeroShoutsConfig> Config = New<HeroShoutsConfig>();
};

TEST_F(HeroShoutsTest, WeightHoldsFromItsLevelUpToTheNextOne) {
    HeroShoutsConfig::ShoutWithWeight entry;
    // The list is given out of order, 20 before 5, and has no entry for the lowest levels. The
    // copy must still answer by level: 4 lies below the first entry and weighs 0, 19 still has the
    // 2 set at level 5, and 20 switches to 0.
    entry.Weights = HeroShoutsConfig::CheckCopyShoutWeights({{.Level = 20, .Weight = 0}, {.Level = 5, .Weight = 2}});
    const std::pair<int, float> cases[] = {{1, 0}, {4, 0}, {5, 2}, {19, 2}, {20, 0}, {99, 0}};
    for (const auto& [level, weight] : cases) {
        EXPECT_FLOAT_EQ(entry.GetWeightFor(level), weight) << "level " << level;
    }
    EXPECT_EQ(HeroShoutsConfig::CheckCopyShoutWeights({}).size(), 1u) << "An empty list still starts at level 0";
}

TEST_F(HeroShoutsTest, NothingWeighsAgainstTheShoutsAndFailedConditionsLeaveTheDraw) {
    const Ref<HeroSingleShoutConfig> shout = Shout();
    const Ref<HeroSingleShoutConfig> blocked = Shout();
    blocked->Conditions = {New<Fails>()};
    Config->ShoutsAtMoments = {{.Moment = HeroShoutMoment::MainLevelsWin,
                                .NoneShoutWeights = {{.Level = 1, .Weight = 3}},
                                .Shouts = {{.Weights = {{.Level = 1, .Weight = 1}}, .Shout = shout},
                                           {.Weights = {{.Level = 1, .Weight = 50}}, .Shout = blocked}}}};
    const int chosen = Draws(HeroShoutMoment::MainLevelsWin, 1, shout);
    // Weight 1 against a nothing-weight of 3 gives 1/4, or about 1000 of 4000 draws; the spread is
    // near 27, so the bounds leave ample room. If the blocked shout's 50 counted too, the share
    // would fall to 1/54, about 74 draws.
    EXPECT_GT(chosen, 800) << "About a quarter";
    EXPECT_LT(chosen, 1200);
    EXPECT_EQ(Draws(HeroShoutMoment::MainLevelsWin, 1, blocked), 0);
    EXPECT_FALSE(Config->GetRandomShoutFor(HeroShoutMoment::GameStarted, 1)) << "A moment without shouts";
}

TEST_F(HeroShoutsTest, RepeatedMomentsJoinAndEmptyOnesAddNothing) {
    const Ref<HeroSingleShoutConfig> first = Shout();
    const Ref<HeroSingleShoutConfig> second = Shout();
    // GameStarted has a nothing-weight but no shouts. MainLevelsLoose comes twice, and its second
    // entry also holds a weight without a shout, so one configuration covers joining, the ignored
    // nothing-weight and the null shout.
    Config->ShoutsAtMoments = {
        {.Moment = HeroShoutMoment::GameStarted, .NoneShoutWeights = {{.Level = 1, .Weight = 100}}},
        {.Moment = HeroShoutMoment::MainLevelsLoose,
         .Shouts = {{.Weights = {{.Level = 1, .Weight = 1}}, .Shout = first}}},
        {.Moment = HeroShoutMoment::MainLevelsLoose,
         .NoneShoutWeights = {{.Level = 1, .Weight = 1000}},
         .Shouts = {{.Weights = {{.Level = 1, .Weight = 1}}, .Shout = second},
                    {.Weights = {{.Level = 1, .Weight = 1}}}}}};
    EXPECT_FALSE(Config->GetRandomShoutFor(HeroShoutMoment::GameStarted, 1));
    // Both messages concern MainLevelsLoose, yet they are there after a draw for GameStarted: the
    // first draw checks the whole configuration.
    EXPECT_TRUE(TakeError("It's better to collapse same shout moments!"));
    EXPECT_TRUE(TakeError("Null shout type for moment MainLevelsLoose"));
    int firsts = 0;
    int seconds = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        const Ref<HeroSingleShoutConfig> chosen = Config->GetRandomShoutFor(HeroShoutMoment::MainLevelsLoose, 1);
        firsts += chosen == first ? 1 : 0;
        seconds += chosen == second ? 1 : 0;
    }
    // Had the weight of 1000 counted, only about 2 draws in 1002 would have given a shout. The two
    // equal weights should split the draws near 2000 each.
    EXPECT_EQ(firsts + seconds, 4000) << "The second entry's nothing-weight is ignored";
    EXPECT_GT(seconds, 1600);
}

TEST_F(HeroShoutsTest, CompositeTextFillsItsPatternWithAVariant) {
    CompositeTextId text;
    text.TextId = "shout_{0}";
    text.HasVariants = true;
    text.Variants = MinMaxInt(1, 3);
    std::map<std::string, int> seen;
    for (int draw = 0; draw < 300; ++draw) {
        seen[text.GetRandomTextId()] += 1;
    }
    // Three different ids that include 1 and 3 show that both ends of the range can be drawn.
    // Without variants the pattern comes back with its placeholder unfilled.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen.contains("shout_1") && seen.contains("shout_3"));
    text.HasVariants = false;
    EXPECT_EQ(text.GetRandomTextId(), "shout_{0}");
}

}
}
