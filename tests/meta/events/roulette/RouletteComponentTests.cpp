/*
 * Runs a roulette launch on a full player profile and checks what spins, milestones and the
 * closing letter leave behind. The fixture fills the configuration, builds the profile from it and
 * runs the start-up calls; tests then spin through the component and read the wallet, analytics,
 * mailbox, badge or popup. Profile and tests share one configuration object, so a change to Event
 * inside a test takes effect on the next call. The last test needs no profile and computes one
 * wheel run by hand.
 */
#include "core/services/TimeController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/events/TimedEventTest.h"
#include "meta/events/roulette/RouletteCompensationProvider.h"
#include "meta/events/roulette/RouletteComponent.h"
#include "meta/events/roulette/RouletteDelegates.h"
#include "meta/events/roulette/RouletteSpinAnimation.h"
#include "meta/events/roulette/RouletteUI.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/Localization.h"

#include <vector>

namespace game {
namespace {

// A gold of 0 leaves the reward null, which marks the slot as empty for the daily equipment
// reward.
WeightedRewardData Slot(int gold, int weight) {
    WeightedRewardData slot;
    slot.Reward = gold > 0 ? New<GoldReward>(gold) : nullptr;
    slot.Weight = weight;
    return slot;
}

/// A current profile with the roulette: a launch begun 100 s ago, five slots of which only slot 3 has a weight (the
/// empty slot 1 is filled per day), two free spins a day, ten chip spins a press, milestones at 10, 20 and 30 spins.
class RouletteComponentTest : public TimedEventTest {
protected:
    RouletteComponentTest() {
        LaunchNow(*Event);
        Event->ChipsResource = Chip;
        Event->FreeAttemptsDaily = 2;
        Event->MaxAttemptsPerRoll = 10;
        Event->RewardsByActiveDaysEquip = {New<GemsReward>(7)};
        Event->RouletteRewards = {Slot(10, 0), Slot(0, 0), Slot(30, 0), Slot(40, 1), Slot(50, 0)};
        // Each milestone pays 100 gold per attempt, so an amount of 1000, 2000 or 3000 tells which
        // one it came from.
        for (const int attempts : {10, 20, 30}) {
            Event->AttemptsRewards.push_back({.Attempts = attempts, .Reward = New<GoldReward>(100 * attempts)});
        }
        // A letter keeps only a provider id and a payload; this entry lets the mailbox turn them
        // back into rewards.
        Mail->RewardProviders.push_back(
            {.Id = RouletteCompensationProvider::Id, .Provider = New<RouletteCompensationProvider>()});
        MakeProfile({Event, Mail, WalletConfig});
        Profile->GameStart();
        Profile->BeforeMainMenuLoaded();
    }

    RouletteComponent& Roulette() const { return Profile->Roulette(); }
    ResourcesComponent& Wallet() const { return Profile->Resources(); }

    // Adds as many chips as it spends, so the chip count ends where it began. A failed ASSERT_TRUE
    // leaves only this helper, not the calling test.
    void Spin(int times) {
        Wallet().AddResource(Chip.Get(), times, "Test");
        for (int spin = 0; spin < times; ++spin) {
            ASSERT_TRUE(Roulette().CanPerformChipsAttempt());
            Roulette().PerformChipsAttempt();
        }
    }

    Ref<RouletteConfig> Event = New<RouletteConfig>();
    Ref<MetaResourceRouletteChip> Chip = New<MetaResourceRouletteChip>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> WalletConfig = New<MetaResourcesConfig>();
};

// Slot 3 holds all the weight, so the random draw has one possible result and the test can name
// it.
TEST_F(RouletteComponentTest, ASpinDrawsTheOnlyWeightedSlotAndGrantsItAtOnce) {
    ASSERT_TRUE(Roulette().IsActive());
    const int goldBefore = Wallet().Gold();
    const RouletteComponent::AttemptResult result = Roulette().PerformFreeAttempt();
    EXPECT_EQ(result.RewardIndex, 3) << "slots of weight 0 stay on the wheel and keep their index";
    EXPECT_EQ(Roulette().LastRewardIndex(), 3);
    EXPECT_EQ(Wallet().Gold(), goldBefore + 40);
    EXPECT_EQ(Roulette().TotalMadeAttempts(), 1);
    EXPECT_EQ(Roulette().GetRewards().size(), 5u);
    EXPECT_EQ(Roulette().GetRewards()[1].Reward->Amount(), 7) << "the empty slot holds the day's equipment reward";
}

// A total weight of 0 gives null rewards, and index 0 is where the highlight stood before any
// spin.
TEST_F(RouletteComponentTest, AWheelWithoutAWeightedSlotGrantsNothing) {
    Event->RouletteRewards = {Slot(10, 0), Slot(20, 0)};
    const int goldBefore = Wallet().Gold();
    const RouletteComponent::AttemptResult result = Roulette().PerformFreeAttempt();
    EXPECT_FALSE(result.ReceivedRewards);
    EXPECT_EQ(result.RewardIndex, 0) << "the highlight stays where it was";
    EXPECT_EQ(Wallet().Gold(), goldBefore);
}

TEST_F(RouletteComponentTest, FreeSpinsComeBackInFullOnATrustedDayOnlyWhileTheLaunchRuns) {
    EXPECT_EQ(Roulette().GetMaxFreeAttemptsCanPerform(), 2);
    Roulette().PerformFreeAttempt();
    Roulette().PerformFreeAttempt();
    EXPECT_FALSE(Roulette().CanPerformFreeAttempt());
    EXPECT_FALSE(Roulette().CanPerformChipsAttempt()) << "no chips";
    Roulette().UpdateActiveDay();
    EXPECT_EQ(Roulette().GetMaxFreeAttemptsCanPerform(), 2);
    // One spin is used before the clock passes the end at Now - 100 + LaunchLength, since a reset
    // of a full count of 2 could not be seen.
    Roulette().PerformFreeAttempt();
    SetClock(Now - 100 + LaunchLength + 10);
    Roulette().UpdateActiveDay();
    EXPECT_EQ(Roulette().GetMaxFreeAttemptsCanPerform(), 1) << "past the launch's end nothing resets";
}

// The smaller of chips and roll limit counts: 25 chips give 10; one spin and 20 chips taken away
// leave 4, which gives 4.
TEST_F(RouletteComponentTest, OnePressQueuesAtMostTheChipsHeldAndTheRollLimitAndASpinSpendsOneChip) {
    Wallet().AddResource(Chip.Get(), 25, "Test");
    EXPECT_EQ(Roulette().GetMaxChipsAttemptsCanPerform(), 10);
    Roulette().PerformChipsAttempt();
    EXPECT_EQ(Roulette().Chips(), 24);
    Wallet().SubstractResource(Chip.Get(), 20, "Test");
    EXPECT_EQ(Roulette().GetMaxChipsAttemptsCanPerform(), 4);
}

TEST_F(RouletteComponentTest, OnlyReachedMilestonesCanBeCollectedAndCollectingSendsItsNumber) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    // Fifteen spins reach the milestone at 10 but not the one at 20; index 3 lies just past the
    // list.
    Spin(15);
    EXPECT_TRUE(Roulette().CanCollectAttemptReward(0));
    EXPECT_FALSE(Roulette().CanCollectAttemptReward(1));
    EXPECT_FALSE(Roulette().CanCollectAttemptReward(3));
    const Ref<ReceivedRewards> received = Roulette().CollectAttemptsReward(0);
    ASSERT_TRUE(received);
    EXPECT_TRUE(Roulette().IsAttemptRewardCollected(0));
    EXPECT_FALSE(Roulette().CanCollectAnyAttemptReward());
    EXPECT_FALSE(Roulette().CollectAttemptsReward(7)) << "an index outside the list gives nothing";
    const std::vector<engine::Json> sent = analytics->Sent("RouletteRewardCollected");
    ASSERT_EQ(sent.size(), 1u);
    // Number is the zero-based place in the milestone list, not the 10 spins behind it.
    EXPECT_EQ(sent[0].Dump(), R"({"Number":0,"IdRoulette":"Roulette"})");
}

TEST_F(RouletteComponentTest, TheEndOfALaunchMailsTheReachedUnclaimedMilestonesOnce) {
    // 25 spins pass the milestones at 10 and 20; the first is collected by hand, so only index 1,
    // worth 2000 gold, is left to mail.
    Spin(25);
    Roulette().CollectAttemptsReward(0);
    EndLaunch();
    const std::vector<Ref<MailboxComponent::Mail>> mails = Profile->Mailbox().Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]->Header, "roulette.mail.header");
    EXPECT_EQ(mails[0]->Reciever, "roulette.mail.receiver");
    ASSERT_EQ(mails[0]->Rewards.size(), 1u);
    EXPECT_EQ(mails[0]->Rewards[0].Id, "RouletteCompensation");
    EXPECT_EQ(mails[0]->Rewards[0].Payload, R"({"AttemptsRewardsIndexes":[1]})");
    const RewardList rewards = mails[0]->GetRewards(*Mail, false);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Amount(), 2000);
}

// The provider gets only the payload and looks the milestones up itself: index 2 gives 3000 gold,
// while 5 and -1 are dropped without losing the rest.
TEST_F(RouletteComponentTest, TheProviderSkipsIndexesTheConfigurationNoLongerHolds) {
    RouletteCompensationProvider provider;
    const RewardList rewards = provider.GetRewards(R"({"AttemptsRewardsIndexes":[2,5,-1]})", false);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Amount(), 3000);
    EXPECT_TRUE(provider.GetRewards("not json", false).empty());
    EXPECT_TRUE(TakeError("A roulette compensation that does not read"));
}

TEST_F(RouletteComponentTest, TheBadgeShowsForAFreeSpinAChipOrAMilestoneWhileTheFeatureIsOpen) {
    RouletteNotification badge;
    EXPECT_TRUE(badge.IsMet()) << "free spins";
    Roulette().PerformFreeAttempt();
    Roulette().PerformFreeAttempt();
    // The free spins and this gift are used up, no chip is held and two spins reach no milestone,
    // so nothing is left to light the badge.
    Roulette().CollectShopPackDailyGift();
    EXPECT_FALSE(badge.IsMet());
    Wallet().AddResource(Chip.Get(), 1, "Test");
    EXPECT_TRUE(badge.IsMet()) << "one chip";
    // The chip is still held, so only the closed feature can put the badge out.
    Event->Feature = New<FeatureConfig>();
    Event->Feature->DisableFeature = true;
    EXPECT_FALSE(badge.IsMet()) << "a closed feature shows nothing";
}

TEST_F(RouletteComponentTest, TheScreenOpensInPlaceOfTheOpenPopupsAndNotWhileTheLaunchIsOver) {
    Localization::LoadAtOnce();
    Spawn(R"({ "GameManagers": {}, "AndroidBackButton": {} })");
    Spawn(R"({ "Name": "Interface", "Rect": "Fill", "Canvas": {}, "UI": {} })");
    Event->UI = Templates::Load<RouletteUI>("Roulette/RoulettePopup");
    // Two popups are open beforehand, so the later count of 1 proves that the roulette replaced
    // both.
    UI::ShowPopup(Templates::Parse(R"({ "Rect": "Fill", "Name": "Mailbox" })"));
    UI::ShowPopup(Templates::Parse(R"({ "Rect": "Fill", "Name": "Letter" })"));
    RunFrames();
    UI::OpenRoulette();
    RunFrames();
    ASSERT_EQ(UI::PopupsCount(), 1);
    EXPECT_TRUE(UI::ActivePopup()->GetComponent<RouletteUI>());
    EXPECT_TRUE(Roulette().IsVisible);
    UI::DestroyAllPopups();
    RunFrames();
    EndLaunch();
    UI::OpenRoulette();
    RunFrames();
    EXPECT_EQ(UI::PopupsCount(), 0);
    EXPECT_TRUE(TakeError("Trying to open Roulette while inactive"));
}

TEST(RouletteSpinAnimationTest, TheRunStartsWhereTheHighlightStandsAndEndsOnTheDrawnSlot) {
    // Eight slots, the highlight on slot 2: full speed 10 for 2 s, then 2 s of braking covers 30 positions.
    RouletteSpinAnimation run;
    run.Speed = 10;
    run.StopTime = 2;
    run.Acceleration = RouletteSpinAnimation::Braking(10, 2);
    // Full speed covers 20 positions, and even braking from 10 to 0 another 10.
    EXPECT_FLOAT_EQ(RouletteSpinAnimation::Distance(10, 2, 2), 30);
    const float before = 5 - 30.0f;
    // Goes back from slot 2 by whole turns of 8: floor(-25 / 8) is -4, and 2 - 32 is -30. Whole
    // turns keep the highlight from jumping at the start.
    run.StartIndex = 2 + 8 * std::floor(before / 8);
    EXPECT_FLOAT_EQ(run.StartIndex, -30) << "the position at or below -25 that shows slot 2";
    // The 5 positions from -30 to -25 need 0.5 s more, so 2.5 s cover 25, braking adds 10 and the
    // run ends at -30 + 35 = 5.
    run.SpinTime = 2 + (before - run.StartIndex) / 10;
    run.ElapsedTime = run.SpinTime + 2;
    EXPECT_FLOAT_EQ(run.Position(), 5);
    // The C++ remainder of -30 by 8 is -6, which is no slot; Wrap has to land between 0 and 7.
    EXPECT_EQ(RouletteSpinAnimation::Wrap(-30, 8), 2);
    EXPECT_EQ(RouletteSpinAnimation::RoundToEven(2.5f), 2);
    EXPECT_EQ(RouletteSpinAnimation::RoundToEven(3.5f), 4);
}

}
}
