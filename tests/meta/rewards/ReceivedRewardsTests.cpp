/*
 * Pins down how recorded rewards and their follow-up lists become a display list, and how plain
 * reward lists are merged, split and searched for gold. The ReceivedRewards tests fill a record
 * through Add and read it back through Rewards, GetAdditionalRewards and GetList. The
 * RewardsExtension tests call static helpers that take a list and return a new result. References
 * compare by identity, so an expected list names the very objects that were recorded.
 */
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/RewardsExtension.h"
#include "meta/rewards/kinds/EnergyReward.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/kinds/PointsReward.h"

#include <gtest/gtest.h>

namespace game {
namespace {

std::vector<int> AmountsOf(const RewardList& rewards) {
    std::vector<int> amounts;
    for (const Ref<IReward>& reward : rewards) {
        amounts.push_back(reward->Amount());
    }
    return amounts;
}

TEST(ReceivedRewardsTest, ARewardRecordedTwiceGathersBothFollowUpLists) {
    const Ref<IReward> chest = New<PointsReward>();
    const Ref<IReward> gold = New<GoldReward>(10);
    const Ref<IReward> gems = New<GemsReward>(2);
    ReceivedRewards received;
    received.Add(chest, RewardList{gold});
    received.Add(chest, RewardList{gems});

    EXPECT_EQ(received.Rewards.size(), 2u);
    ASSERT_NE(received.GetAdditionalRewards(chest), nullptr);
    EXPECT_EQ(received.GetAdditionalRewards(chest)->size(), 2u);
    // Both recordings of chest share one follow-up list, {gold, gems}, and each contributes all of
    // it: two gold and two gems, sorted with gems first. The chest is absent because its
    // follow-ups replace it.
    EXPECT_EQ(received.GetList(), (RewardList{gems, gems, gold, gold}));
}

TEST(ReceivedRewardsTest, AnEmptyFollowUpListHidesItsRewardWhileNoneShowsIt) {
    const Ref<IReward> emptied = New<GoldReward>(1);
    const Ref<IReward> plain = New<GemsReward>(1);
    ReceivedRewards received;
    // An empty list says the reward turned into nothing, while std::nullopt says it has no
    // follow-ups and stands for itself.
    received.Add(emptied, RewardList{});
    received.Add(plain, std::nullopt);

    EXPECT_EQ(received.GetList(), RewardList{plain});
    EXPECT_EQ(received.GetAdditionalRewards(plain), nullptr);
}

TEST(ReceivedRewardsTest, TheDisplayListIsSortedByKeyAndKeepsTheOrderOfEqualKeys) {
    const Ref<IReward> energy = New<EnergyReward>();
    const Ref<IReward> firstGold = New<GoldReward>(1);
    const Ref<IReward> gems = New<GemsReward>(1);
    const Ref<IReward> secondGold = New<GoldReward>(2);
    ReceivedRewards received;
    for (const Ref<IReward>& reward : {energy, firstGold, gems, secondGold}) {
        received.Add(reward, std::nullopt);
    }

    // The two gold rewards have equal keys, so the sort has to be stable to keep firstGold ahead
    // of secondGold.
    EXPECT_EQ(received.GetList(), (RewardList{gems, firstGold, secondGold, energy}));
}

TEST(ReceivedRewardsTest, MergingOutcomesKeepsSharedFollowUpsApart) {
    const Ref<IReward> shared = New<GoldReward>(5);
    const Ref<IReward> mine = New<GemsReward>(1);
    const Ref<IReward> theirs = New<GemsReward>(2);
    const Ref<IReward> extra = New<EnergyReward>();
    ReceivedRewards received;
    received.Add(shared, RewardList{mine});
    ReceivedRewards other;
    other.Add(shared, RewardList{theirs});
    other.Add(extra, std::nullopt);
    // Adding theirs to shared directly would join it to mine. The incoming recording therefore
    // goes under a copy of the reward.
    received.Add(other);

    ASSERT_EQ(received.Rewards.size(), 3u);
    EXPECT_EQ(received.Rewards[0], shared);
    const Ref<IReward> copy = received.Rewards[1];
    EXPECT_NE(copy, shared);
    EXPECT_EQ(received.Rewards[2], extra);
    EXPECT_EQ(*received.GetAdditionalRewards(shared), RewardList{mine});
    EXPECT_EQ(*received.GetAdditionalRewards(copy), RewardList{theirs});
    // Merging changes its argument: the recording of shared leaves other, while extra stays.
    EXPECT_EQ(other.Rewards, RewardList{extra});
}

TEST(ReceivedRewardsTest, RemoveForgetsTheFirstRecordingAndItsFollowUps) {
    const Ref<IReward> gold = New<GoldReward>(5);
    ReceivedRewards received;
    received.Add(gold, RewardList{New<GemsReward>(1)});
    received.Add(gold, std::nullopt);
    received.Remove(gold);

    EXPECT_EQ(received.Rewards, RewardList{gold});
    EXPECT_EQ(received.GetAdditionalRewards(gold), nullptr);
}

TEST(RewardsExtensionTest, MergeAbsorbsLikeRewardsIntoFreshCopies) {
    const RewardList authored = {New<GoldReward>(10), New<GemsReward>(5), New<GoldReward>(7)};
    const RewardList merged = RewardsExtension::Merge(authored);

    // The gold amounts add up at the place of the first one: 10 + 7 = 17, then the 5 gems.
    EXPECT_EQ(AmountsOf(merged), (std::vector<int>{17, 5}));
    EXPECT_EQ(merged[0]->Id(), "Gold");
    EXPECT_NE(merged[0], authored[0]);
    EXPECT_EQ(AmountsOf(authored), (std::vector<int>{10, 5, 7}));
    // An absent list stays absent and does not become an empty one.
    EXPECT_FALSE(RewardsExtension::Merge(FollowUpRewards()));
}

TEST(RewardsExtensionTest, SplitGivesOneUnitACopy) {
    const RewardList split = RewardsExtension::Split(RewardList{New<GemsReward>(3), New<GoldReward>(0)});

    // Three gems become three rewards of one, and gold with amount 0 adds nothing.
    EXPECT_EQ(AmountsOf(split), (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(RewardsExtension::Split(GemsReward(-2)).empty());
}

TEST(RewardsExtensionTest, GetGoldReadsTheFirstGoldRewardAsConfigured) {
    Ref<GoldReward> idle = New<GoldReward>(100);
    idle->SetInIdleHours(2.0f);
    // The first gold reward decides: its configured 100 is returned, without converting its two
    // hours or adding the later 50.
    EXPECT_EQ(RewardsExtension::GetGold(RewardList{New<GemsReward>(9), idle, New<GoldReward>(50)}), 100);
    EXPECT_EQ(RewardsExtension::GetGold(RewardList{}), 0);
}

}
}
