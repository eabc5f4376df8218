/*
 * Checks when a rewards list counts as empty and how a generator turns configured chances into a
 * sorted list of rewards. Entry pairs a reward with a chance; the tests roll one such entry
 * through Get, or put several into a generator and call Rewards. The test that rolls a fractional
 * chance seeds the shared random source first, so its counts repeat from run to run.
 */
#include "engine/math/Random.h"
#include "meta/rewards/RewardsList.h"
#include "meta/rewards/RewardsListGenerator.h"
#include "meta/rewards/WalletFixture.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"

namespace game {
namespace {

using RewardsListTest = WalletFixture;

Ref<RewardsListGenerator::RewardGeneratorConfig> Entry(Ref<IReward> reward, float chance) {
    Ref<RewardsListGenerator::RewardGeneratorConfig> entry = New<RewardsListGenerator::RewardGeneratorConfig>();
    entry->Reward = std::move(reward);
    entry->Chance = chance;
    return entry;
}

TEST_F(RewardsListTest, AListIsEmptyWhenItsAmountsAddUpToNothing) {
    RewardsList list;
    EXPECT_TRUE(list.IsEmpty());
    list.Rewards = {New<GoldReward>(0), New<GemsReward>(0)};
    EXPECT_TRUE(list.IsEmpty());
    list.Rewards.push_back(New<GemsReward>(2));
    EXPECT_FALSE(list.IsEmpty());
    // Gold 0, gems 0 and gems 2 are three entries of two kinds, and they split into two.
    EXPECT_EQ(list.Split().size(), 2u);
}

TEST_F(RewardsListTest, AChanceGivesItsWholeCopiesAndSometimesOneMore) {
    engine::Random::Seed(7);
    const Ref<IReward> gold = New<GoldReward>(5);
    std::map<size_t, int> counts;
    for (int roll = 0; roll < 2000; ++roll) {
        // A chance of 2.3 gives two copies, and a third in about 600 of the 2000 rolls.
        counts[Entry(gold, 2.3f)->Get().size()] += 1;
    }
    // Must come before counts[3] is read, as operator[] would add a missing key.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[3] / 2000.0, 0.3, 0.05);

    for (const auto& [chance, copies] : {std::pair{1.0f, 1u}, {0.0f, 0u}, {-1.0f, 0u}}) {
        EXPECT_EQ(Entry(gold, chance)->Get().size(), copies) << chance;
    }
    // The entry hands out a copy, so changing a rolled reward leaves the configured one alone.
    EXPECT_NE(Entry(gold, 1.0f)->Get().front(), gold);
}

TEST_F(RewardsListTest, ARollIsSortedAndKeepsTheOrderOfEqualKeys) {
    const Ref<IReward> firstGold = New<GoldReward>(1);
    const Ref<IReward> secondGold = New<GoldReward>(2);
    RewardsListGenerator generator;
    // The null reward adds nothing despite its chance of 4, so three entries remain.
    generator.Configs = {Entry(firstGold, 1.0f), Entry(New<GemsReward>(1), 1.0f), Entry(secondGold, 1.0f),
                         Entry(nullptr, 4.0f)};
    const RewardList rolled = generator.Rewards();

    ASSERT_EQ(rolled.size(), 3u);
    EXPECT_EQ(rolled[0]->Id(), "Gems");
    EXPECT_EQ(rolled[1]->Amount(), 1);
    EXPECT_EQ(rolled[2]->Amount(), 2);
}

TEST_F(RewardsListTest, ACellLoadClearsTheEntriesAndNamesBadTokens) {
    RewardsListGenerator generator;
    generator.Configs = {Entry(New<GoldReward>(1), 1.0f)};
    generator.Load("gold:2  gems bad:1:2");

    EXPECT_TRUE(generator.Configs.empty());
    EXPECT_TRUE(TakeError("Failed parse cell [gold:2  gems bad:1:2] for [gems]"));
    EXPECT_TRUE(TakeError("Failed parse cell [gold:2  gems bad:1:2] for [bad:1:2]"));
}

}
}
