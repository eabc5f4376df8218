/*
 * Spins a wheel whose main item is almost impossible to draw, so that its appearance shows the
 * guarantee at work. The fixture sets the chip price, items, milestones, mailbox provider and
 * leaderboard before the profile starts; SpinAndListMainDrops then pays for spins and lists the
 * numbers that gave the main item. Spin and drop counts carry over between calls, so a second run
 * continues the first. Other tests check chip costs, the letter for unclaimed milestones and the
 * saved form of the drop counts.
 */
#include "core/services/TimeController.h"
#include "engine/reflect/Serializer.h"
#include "meta/events/TimedEventTest.h"
#include "meta/events/roulette_wheel/RouletteWheelCompensationProvider.h"
#include "meta/events/roulette_wheel/RouletteWheelComponent.h"
#include "meta/events/roulette_wheel/RouletteWheelLeaderboardSeasonTimeGetter.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/LeaderboardMessages.h"

#include <vector>

namespace game {
namespace {

// A limit of 0 means that the item can drop without end.
WeightedRewardData Item(int gold, int weight, int limit = 0) {
    WeightedRewardData item;
    item.Reward = New<GoldReward>(gold);
    item.Weight = weight;
    item.Limit = limit;
    return item;
}

/// A current profile with the roulette wheel: a main item whose weight all but never wins a draw, inside a window of
/// 5 to 10 spins; three items, two chips a paid spin, milestones at 3 spins and the wheel's leaderboard.
class RouletteWheelComponentTest : public TimedEventTest {
protected:
    RouletteWheelComponentTest() {
        LaunchNow(*Event);
        Event->ChipsResource = Chip;
        Event->FreeAttemptsDaily = 1;
        Event->ChipsPerAttempt = 2;
        Event->MaxAttemptsPerRoll = 10;
        // Against the items' total weight of 3000 this is a chance of about 3 in a billion, so a
        // main item practically has to come from the guarantee.
        Event->MainItems.Weight = 0.00001f;
        Event->MainItems.MinAttempts = 5;
        Event->MainItems.MaxAttempts = 10;
        Event->MainItems.Rewards = {New<GemsReward>(500), New<GemsReward>(900)};
        Event->Items = {Item(10, 1000), Item(20, 1000), Item(30, 1000)};
        Event->AttemptItems = {{.Attempts = 3, .Reward = New<GoldReward>(300)},
                               {.Attempts = 6, .Reward = New<GoldReward>(600)},
                               {.Attempts = 9, .Reward = New<GoldReward>(900)}};
        LeagueConfig::LeaderboardConfig board;
        board.Type = LeaderboardType::RouletteWheel;
        board.Season = New<RouletteWheelLeaderboardSeasonTimeGetter>();
        Leagues->Leaderboards = {board};
        Leagues->MapToStatisticsTypes = {LeaderboardType::RouletteWheel};
        Mail->RewardProviders.push_back(
            {.Id = RouletteWheelCompensationProvider::Id, .Provider = New<RouletteWheelCompensationProvider>()});
        MakeProfile({Event, Leagues, Mail, WalletConfig});
        Profile->GameStart();
        Profile->BeforeMainMenuLoaded();
    }

    RouletteWheelComponent& Wheel() const { return Profile->RouletteWheel(); }
    ResourcesComponent& Wallet() const { return Profile->Resources(); }

    /// The spin numbers (1-based, of this launch) that gave the main item.
    std::vector<int> SpinAndListMainDrops(int spins) {
        std::vector<int> drops;
        for (int spin = 0; spin < spins; ++spin) {
            Wallet().AddResource(Chip.Get(), 2, "Test");
            RouletteWheelComponent::AttemptResult result;
            EXPECT_TRUE(Wheel().PerformChipsAttempt(result));
            if (result.IsMainItem) {
                // Read after the spin, so the first spin counts as 1, and a second call goes on
                // from the total: 10 more spins after 10 can list 20.
                drops.push_back(Wheel().TotalMadeAttempts());
            }
        }
        return drops;
    }

    Ref<RouletteWheelConfig> Event = New<RouletteWheelConfig>();
    Ref<MetaResourceRouletteChip> Chip = New<MetaResourceRouletteChip>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> WalletConfig = New<MetaResourcesConfig>();
};

TEST_F(RouletteWheelComponentTest, TheMainItemComesOnTheTenthSpinAtTheLatestAndItsLimitEndsIt) {
    Event->MainItems.Limit = 2;
    EXPECT_EQ(SpinAndListMainDrops(10), (std::vector<int>{10}));
    EXPECT_EQ(Wheel().GetMainItemRemainAttempts(), 10) << "the window starts again";
    EXPECT_EQ(SpinAndListMainDrops(10), (std::vector<int>{20}));
    EXPECT_EQ(Wheel().GetMainItemRemainLimit(), 0);
    // 30 spins span three more windows of 10, so a guarantee that overlooked the limit of 2 would
    // show here.
    EXPECT_TRUE(SpinAndListMainDrops(30).empty()) << "a used-up limit neither draws nor forces it";
}

TEST_F(RouletteWheelComponentTest, WithoutAWindowEverySpinGivesTheMainItemUntilItsLimit) {
    // With the window at 0 the item comes on each spin, although its weight would hardly ever win
    // the draw. The fixture sets no limit, so the remainder stays unlimited.
    Event->MainItems.MaxAttempts = 0;
    Event->MainItems.MinAttempts = 0;
    EXPECT_EQ(SpinAndListMainDrops(3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Wheel().GetMainItemRemainLimit(), RouletteWheelComponent::UnlimitedRemain);
}

TEST_F(RouletteWheelComponentTest, AnItemLeavesTheDrawOnceItsLimitIsUsedUp) {
    // The weight makes item 0 win nearly each draw until its third drop; after that item 1 takes
    // the rest. Eight spins stay below the guaranteed tenth.
    Event->Items = {Item(10, 1000000, 3), Item(20, 1)};
    SpinAndListMainDrops(8);
    EXPECT_EQ(Wheel().GetItemDropsCount(0), 3);
    EXPECT_EQ(Wheel().GetItemRemainLimit(0), 0);
    EXPECT_FALSE(Wheel().IsItemCanBeDropped(0));
    EXPECT_EQ(Wheel().GetItemRemainLimit(1), RouletteWheelComponent::UnlimitedRemain);
    // An index outside the list answers 0, not unlimited.
    EXPECT_EQ(Wheel().GetItemRemainLimit(9), 0);
}

TEST_F(RouletteWheelComponentTest, APaidSpinSpendsItsChipsAndEverySpinScoresOnTheLeaderboard) {
    Wallet().AddResource(Chip.Get(), 7, "Test");
    // Seven chips at two a spin pay for 3 spins, with one chip left over.
    EXPECT_EQ(Wheel().GetMaxChipsAttemptsCanPerform(), 3);
    RouletteWheelComponent::AttemptResult result;
    EXPECT_TRUE(Wheel().PerformChipsAttempt(result));
    EXPECT_EQ(Wheel().Chips(), 5);
    EXPECT_TRUE(Wheel().PerformFreeAttempt(result));
    EXPECT_FALSE(Wheel().PerformFreeAttempt(result));
    EXPECT_FALSE(result.IsMainItem);
    EXPECT_FALSE(result.ReceivedRewards) << "a refused spin gives an empty result";
    // One paid and one free spin score; the refused one does not.
    EXPECT_EQ(Profile->League().GetLeaderboard(LeaderboardType::RouletteWheel)->Score, 2) << "a point a spin";
}

TEST_F(RouletteWheelComponentTest, TheDropMapSavesAsParallelListsAndReadsBack) {
    RouletteWheelComponent::Model model;
    model.ItemDropsCount = {{2, 1}, {5, 3}};
    // The saved form is two lists matched by position: key 5 in second place goes with count 3.
    // The test calls BeforeWrite and AfterRead itself, to fill the lists before writing and
    // rebuild the map after reading.
    model.BeforeWrite();
    EXPECT_EQ(model.ItemDropsCountKeys, (std::vector<int>{2, 5}));
    EXPECT_EQ(model.ItemDropsCountValues, (std::vector<int>{1, 3}));
    RouletteWheelComponent::Model read;
    engine::Serializer::Read(read, engine::Serializer::Write(model));
    read.AfterRead();
    EXPECT_EQ(read.ItemDropsCount, model.ItemDropsCount);
}

TEST_F(RouletteWheelComponentTest, UnclaimedMilestonesAreMailedAndAShrunkenListYieldsNothing) {
    // Seven spins reach the milestones at 3 and 6 but not 9; index 0 is collected, so the letter
    // carries index 1 alone.
    SpinAndListMainDrops(7);
    Wheel().CollectAttemptItem(0);
    SetClock(Now - 100 + LaunchLength + 1);
    Profile->BeforeMainMenuLoaded();
    const std::vector<Ref<MailboxComponent::Mail>> mails = Profile->Mailbox().Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]->Header, "roulettewheel.mail.header");
    EXPECT_EQ(mails[0]->Rewards[0].Id, "RouletteWheelCompensation");
    EXPECT_EQ(mails[0]->Rewards[0].Payload, R"({"AttemptItemIndexes":[1]})");
    // Index 4 lies past the three milestones, as it would after the list was shortened, and gives
    // no reward instead of failing.
    RouletteWheelCompensationProvider provider;
    EXPECT_TRUE(provider.GetRewards(R"({"AttemptItemIndexes":[4]})", false).empty());
}

}
}
