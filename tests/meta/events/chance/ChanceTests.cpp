/*
 * Checks the rules that chance events share, each apart from any profile: filling empty reward
 * slots by active days, guaranteeing the main reward within a window of attempts, opening
 * milestones by the number of rolls, and the analytics sent on collecting. The rules are fed plain
 * numbers and small lists, so each expectation can be worked out by hand. Only the slot cache
 * keeps state between calls, which makes the order of the calls in its tests matter.
 */
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/events/chance/ActiveDaysRewardsCache.h"
#include "meta/events/chance/AttemptMilestones.h"
#include "meta/events/chance/MainRewardGuarantee.h"
#include "meta/events/chance/RouletteAnalytics.h"
#include "meta/events/chance/WeightedRewardData.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "support/EngineTest.h"

#include <set>
#include <vector>

namespace game {
namespace {

using Cache = ActiveDaysRewardsCache<WeightedRewardData>;

// A null reward marks the slot as one for the cache to fill; weight and limit belong to the slot
// and stay with it.
WeightedRewardData Slot(Ref<IReward> reward, int weight, int limit = 0) {
    WeightedRewardData slot;
    slot.Reward = std::move(reward);
    slot.Weight = weight;
    slot.Limit = limit;
    return slot;
}

/// Two empty slots around a filled one, two equipment rewards and three hero rewards.
class ActiveDaysRewardsCacheTest : public EngineTest {
protected:
    Ref<IReward> Filled = New<GoldReward>(100);
    std::vector<Ref<IReward>> Equip = {New<GemsReward>(1), New<GemsReward>(2)};
    std::vector<Ref<IReward>> Hero = {New<GoldReward>(10), New<GoldReward>(20), New<GoldReward>(30)};
    // Declared last because it is built from the three members above, and members are initialised
    // in the order of their declaration.
    Cache Rewards{{Slot(nullptr, 5, 1), Slot(Filled, 7), Slot(nullptr, 9)}, Equip, Hero};
};

TEST_F(ActiveDaysRewardsCacheTest, FillsTheFirstEmptySlotWithEquipmentAndTheRestWithHeroesByActiveDays) {
    // The arguments are the day, the count of active days and whether the screen is open. With 4
    // active days, 4 mod 2 picks equipment 0 and 4 mod 3 picks hero 1.
    const std::vector<WeightedRewardData>& list = Rewards.Get(40, 4, false);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Reward, Equip[0]) << "4 active days wrap to equipment 0 of 2";
    EXPECT_EQ(list[0].Weight, 5);
    EXPECT_EQ(list[0].Limit, 1) << "the filled copy keeps the slot's other fields";
    EXPECT_EQ(list[1].Reward, Filled);
    EXPECT_EQ(list[2].Reward, Hero[1]) << "4 active days wrap to hero 1 of 3";
    EXPECT_EQ(list[2].Weight, 9);
    EXPECT_FALSE(Rewards.Source[0].Reward) << "the configured list is never changed";
}

TEST_F(ActiveDaysRewardsCacheTest, KeepsItsListForTheDayAndWhileTheScreenIsOpen) {
    const std::vector<WeightedRewardData>* first = &Rewards.Get(40, 4, false);
    // With 5 active days a fresh fill would pick equipment 1, so getting the old list back shows
    // that the day alone decides about refilling.
    EXPECT_EQ(&Rewards.Get(40, 5, false), first) << "the same day gives the same list";
    // While the screen is open the new day must not be stored either. Otherwise the next call
    // would take day 41 as already filled and keep the old rewards.
    EXPECT_EQ(Rewards.Get(41, 5, true)[0].Reward, Equip[0]) << "a new day under the open screen changes nothing";
    EXPECT_EQ(Rewards.Get(41, 5, false)[0].Reward, Equip[1]) << "a new day with the screen closed fills anew";
    EXPECT_EQ(Rewards.Day, 41);
}

TEST_F(ActiveDaysRewardsCacheTest, EmptyRewardListsLeaveTheirSlotsEmpty) {
    // With nothing to choose from, the pick must not take a remainder by a size of zero; the slots
    // simply stay without a reward.
    Cache empty({Slot(nullptr, 1), Slot(nullptr, 1)}, {}, {});
    const std::vector<WeightedRewardData>& list = empty.Get(3, 2, false);
    EXPECT_FALSE(list[0].Reward);
    EXPECT_FALSE(list[1].Reward);
    // In C++ the remainder of -1 by 3 is -1, which is no valid index, so the pick has to bring it
    // back into the range, here to 2.
    EXPECT_EQ(Cache::PickByDays(Hero, -1), Hero[2]) << "a negative count counts back from the end";
}

TEST(MainRewardGuaranteeTest, TheWindowHoldsTheMainRewardBackThenLetsItDrawThenForcesIt) {
    MainRewardGuarantee guarantee;
    guarantee.Weight = 1;
    guarantee.Limit = 1;
    guarantee.MinAttempts = 4;
    guarantee.MaxAttempts = 10;
    // The attempt about to be made is one more than those since the last main reward. Attempts 1
    // to 4 hold the reward back, 5 to 9 may draw it and 10 must give it.
    for (int since = 0; since < 10; ++since) {
        guarantee.AttemptsSinceMainReward = since;
        const int attempt = since + 1;
        EXPECT_EQ(guarantee.IsMainRewardCanBeDropped(), attempt >= 5) << "attempt " << attempt;
        EXPECT_EQ(guarantee.IsMainRewardMustBeDropped(), attempt == 10) << "attempt " << attempt;
    }
    // The loop leaves the counter at 9, and 10 - 9 leaves one attempt.
    EXPECT_EQ(guarantee.RemainAttempts(), 1);
    guarantee.DropsCount = 1;
    // The same count that forced the reward above, so the changed answer comes from the used-up
    // limit alone.
    guarantee.AttemptsSinceMainReward = 9;
    EXPECT_FALSE(guarantee.IsMainRewardMustBeDropped()) << "no drop is left of the limit";
    EXPECT_FALSE(guarantee.IsMainRewardCanBeDropped());
    EXPECT_TRUE(guarantee.IsCollected());
}

TEST(MainRewardGuaranteeTest, WithoutALimitOrAWindowTheMainRewardOnlyDrawsAndNeverRunsOut) {
    MainRewardGuarantee guarantee;
    guarantee.Limit = 0;
    guarantee.MaxAttempts = 0;
    // The minimum has no effect once the maximum is 0: without a window nothing is held back, not
    // even on the first attempt.
    guarantee.MinAttempts = 3;
    guarantee.DropsCount = 40;
    EXPECT_EQ(guarantee.RemainLimit(), MainRewardGuarantee::UnlimitedRemain);
    EXPECT_FALSE(guarantee.IsCollected());
    EXPECT_FALSE(guarantee.IsMainRewardMustBeDropped());
    EXPECT_TRUE(guarantee.IsMainRewardCanBeDropped()) << "from the first attempt on";
    EXPECT_EQ(guarantee.RemainAttempts(), 0);
}

TEST(MainRewardGuaranteeTest, TheWindowCheckNamesTheFirstFault) {
    // Both values are at fault here, since 0 does not lie below a maximum of 0 either. The maximum
    // is checked first, so its message is the one returned.
    EXPECT_EQ(MainRewardGuarantee::CheckWindow(0, 0),
              "MaxAttempts должен быть больше нуля, иначе гарантия главной награды выключена");
    EXPECT_EQ(MainRewardGuarantee::CheckWindow(10, 10), "MinAttempts должен быть в диапазоне [0, MaxAttempts)");
    EXPECT_EQ(MainRewardGuarantee::CheckWindow(-1, 10), "MinAttempts должен быть в диапазоне [0, MaxAttempts)");
    EXPECT_EQ(MainRewardGuarantee::CheckWindow(0, 1), "");
}

// The rules are a template over the milestone type, and this type gives them just the attempts
// field.
struct Milestone {
    int Attempts = 0;
};

TEST(AttemptMilestonesTest, MilestonesOpenWithTheRollsAndCloseOnceCollected) {
    using Rules = AttemptMilestones<Milestone>;
    const std::vector<Milestone> list = {{3}, {5}, {8}};
    // Holds indices into the list, not attempt counts: the milestone at 3 rolls is the collected
    // one.
    const std::set<int> collected = {0};
    EXPECT_EQ(Rules::MadeAttempts(list, 1, 4), 4);
    EXPECT_EQ(Rules::MadeAttempts(list, 1, 9), 5) << "capped at the milestone";
    EXPECT_EQ(Rules::MadeAttempts(list, 3, 9), 0) << "an index outside the list";
    EXPECT_FALSE(Rules::CanCollect(list, collected, 0, 9)) << "already collected";
    EXPECT_FALSE(Rules::CanCollect(list, collected, 1, 4));
    EXPECT_TRUE(Rules::CanCollect(list, collected, 1, 5));
    EXPECT_FALSE(Rules::CanCollect(list, collected, -1, 9));
    // At 8 rolls all three milestones are reached, and the collected index 0 drops out. At 4 rolls
    // only that first one is reached, so nothing can be collected.
    EXPECT_EQ(Rules::Collectable(list, collected, 8), (std::vector<int>{1, 2}));
    EXPECT_FALSE(Rules::CanCollectAny(list, collected, 4));
}

TEST_F(EngineTest, RouletteAnalyticsSendsTheMilestoneAndTheMainRewardWithTheEventId) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    RouletteAnalytics::SendRewardCollected(2, "Board");
    RouletteAnalytics::SendMainRewardCollected(10, "Crow", 1, "Board");
    const std::vector<engine::Json> milestones = analytics->Sent("RouletteRewardCollected");
    ASSERT_EQ(milestones.size(), 1u);
    // The whole text is compared, so the order of the keys is fixed by this test along with their
    // values.
    EXPECT_EQ(milestones[0].Dump(), R"({"Number":2,"IdRoulette":"Board"})");
    const std::vector<engine::Json> main = analytics->Sent("RouletteMainRewardCollected");
    ASSERT_EQ(main.size(), 1u);
    EXPECT_EQ(main[0].Dump(), R"({"Attempt":10,"Id":"Crow","RewardIndex":1,"IdRoulette":"Board"})");
}

}
}
