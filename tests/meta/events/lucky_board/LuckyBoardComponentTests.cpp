/*
 * Runs the lucky board from a launch's start to the mail after its end. A roll moves the hero
 * round a ring, pays each reward cell it passes, redraws the board at the start cell and leaves a
 * chest to open when it crosses one. Rolls also count towards milestones and the leaderboard,
 * while chests have their own attempt count, guarantee and limits. What is unclaimed at the end
 * becomes a mail of indexes, which a provider turns into rewards when it is read. The fixture
 * fixes the dice and weights so that results can be computed by hand.
 */
#include "core/services/TimeController.h"
#include "engine/reflect/Serializer.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/events/TimedEventTest.h"
#include "meta/events/lucky_board/LuckyBoardButtonDelegate.h"
#include "meta/events/lucky_board/LuckyBoardCompensationProvider.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"
#include "meta/events/lucky_board/LuckyBoardLeaderboardSeasonTimeGetter.h"
#include "meta/events/lucky_board/LuckyBoardNotification.h"
#include "meta/events/lucky_board/LuckyBoardPackDelegate.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/leagues/LeagueConfig.h"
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
#include "meta/server_client/LeaderboardMessages.h"
#include "presentation/localisation/Localization.h"

#include <string>
#include <vector>

namespace game {
namespace {

using CellType = LuckyBoardConfig::CellType;
using StepKind = LuckyBoardComponent::StepKind;

// By default an entry has no limit, since 0 stands for unlimited here, and two stars. Tests give
// other amounts or stars to entries they need to recognise in the result.
LuckyBoardConfig::ChestRewardData ChestGold(int amount, int weight, int limit = 0, int stars = 2) {
    LuckyBoardConfig::ChestRewardData entry;
    entry.Reward = New<GoldReward>(amount);
    entry.Weight = weight;
    entry.Limit = limit;
    entry.Stars = stars;
    return entry;
}

/// A current profile with the lucky board: launches of 100,000 s every 200,000 s numbered from 1, the running one begun
/// 100 s ago, on a ring of eight cells with the chest at 4, a dice that always shows 3, one free roll a day, three
/// milestones, and a main reward that the draw all but never gives, so that only the guarantee brings it.
class LuckyBoardComponentTest : public TimedEventTest {
protected:
    LuckyBoardComponentTest() {
        // The schedule and contents are set before MakeProfile, as the profile is built from these
        // configuration objects.
        LaunchNow(*Event);
        // Equal ends make each roll a 3, so the hero's path is known: 0, 3, 6, then over the start
        // to 1.
        Event->DiceResults = MinMaxInt(3, 3);
        Event->DicesResource = Dice;
        Event->FreeAttemptsDaily = 1;
        Event->Cells = {CellType::Start, CellType::Reward, CellType::Reward, CellType::Reward,
                        CellType::Chest, CellType::Reward, CellType::Reward, CellType::Reward};
        // With a single candidate each reward cell draws index 0, which is what the board lists in
        // the tests show.
        WeightedRewardData cell;
        cell.Reward = New<GoldReward>(10);
        cell.Weight = 1;
        Event->CellRewards = {cell};
        Event->Chest.Rewards = {ChestGold(100, 1000000, 0, 3)};
        // Against a weight of 1000000 the chance is about one in ten billion per chest, so a main
        // reward before the tenth opening would point to a broken guarantee.
        Event->Chest.MainReward.Weight = 0.0001f;
        Event->Chest.MainReward.Limit = 1;
        Event->Chest.MainReward.MinAttempts = 4;
        Event->Chest.MainReward.MaxAttempts = 10;
        // Two different amounts show which main reward was chosen: 500 is index 0 and 700 is index
        // 1.
        Event->Chest.MainReward.Rewards = {New<GemsReward>(500), New<GemsReward>(700)};
        // Milestones at 1, 2 and 5 rolls pay 1000 gold per required roll, so an amount names its
        // milestone.
        for (const int attempts : {1, 2, 5}) {
            Event->AttemptsRewards.push_back({.Attempts = attempts, .Reward = New<GoldReward>(1000 * attempts)});
        }
        // A roll also adds to a leaderboard score, so the league needs a board of this type with
        // the event's own season times.
        LeagueConfig::LeaderboardConfig board;
        board.Type = LeaderboardType::LuckyBoard;
        board.Season = New<LuckyBoardLeaderboardSeasonTimeGetter>();
        Leagues->Leaderboards = {board};
        Leagues->MapToStatisticsTypes = {LeaderboardType::LuckyBoard};
        // A mail stores just the provider's id and a payload. The id has to be registered here for
        // the mail to be turned into rewards.
        Mail->RewardProviders.push_back(
            {.Id = LuckyBoardCompensationProvider::Id, .Provider = New<LuckyBoardCompensationProvider>()});
        MakeProfile({Event, Leagues, Mail, WalletConfig});
        Profile->GameStart();
    }

    LuckyBoardComponent& Board() const { return Profile->LuckyBoard(); }
    ResourcesComponent& Wallet() const { return Profile->Resources(); }

    void StartLaunch() {
        Profile->BeforeMainMenuLoaded();
        // A failed ASSERT in a helper returns from the helper alone, so the test itself goes on to
        // its next line.
        ASSERT_TRUE(Board().IsActive());
    }

    /// One free roll, then dice for the rest.
    void Roll(int times) {
        for (int roll = 0; roll < times; ++roll) {
            // One dice is added just before a paid roll and spent by it, so the helper leaves the
            // number of dice as it found it.
            if (!Board().CanPerformFreeAttempt()) {
                Wallet().AddResource(Dice.Get(), 1, "Test");
            }
            ASSERT_TRUE(Board().CanPerformFreeAttempt() ? Board().PerformFreeAttempt() : Board().PerformRoll());
        }
    }

    Ref<LuckyBoardConfig> Event = New<LuckyBoardConfig>();
    Ref<MetaResourceLuckyBoardDice> Dice = New<MetaResourceLuckyBoardDice>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> WalletConfig = New<MetaResourcesConfig>();
};

TEST_F(LuckyBoardComponentTest, ALaunchPutsTheHeroOnTheStartRotatesTheMainRewardAndDrawsTheBoard) {
    StartLaunch();
    EXPECT_EQ(Board().Position(), 0);
    // The index is the launch number modulo the number of main rewards, 1 % 2 = 1, which selects
    // the 700 gems.
    EXPECT_EQ(Board().MainRewardIndex(), 1) << "launch 1 of two main rewards";
    // Each entry is an index into CellRewards, and -1 marks a cell with nothing to take.
    EXPECT_EQ(Board().BoardRewards(), (std::vector<int>{-1, 0, 0, 0, -1, 0, 0, 0}))
        << "the start and the chest hold nothing, every reward cell one draw";
    EXPECT_EQ(Board().GetMainReward()->Amount(), 700);
}

TEST_F(LuckyBoardComponentTest, TheHeroTakesEveryRewardItPassesAndThePassOverTheStartRedrawsTheBoard) {
    StartLaunch();
    const int goldBefore = Wallet().Gold();
    const auto first = Board().PerformFreeAttempt();
    ASSERT_TRUE(first);
    // A 3 walks over cells 1, 2 and 3, and each gives one step with its own reward; the hero is
    // paid along the way, not just where it stops.
    ASSERT_EQ(first->Steps.size(), 3u);
    for (const LuckyBoardComponent::Step& step : first->Steps) {
        EXPECT_EQ(step.Kind, StepKind::Reward);
        ASSERT_TRUE(step.ReceivedRewards);
    }
    EXPECT_EQ(Wallet().Gold(), goldBefore + 30) << "three cells passed, three rewards, in walking order";
    // Taken cells turn to -1 and stay empty until the hero next crosses the start.
    EXPECT_EQ(Board().BoardRewards(), (std::vector<int>{-1, -1, -1, -1, -1, 0, 0, 0}));

    Roll(1);
    // From 3 the walk covers 4, 5 and 6. Crossing the chest cell is enough to leave a chest
    // waiting; the hero need not stop there.
    EXPECT_EQ(Board().Position(), 6);
    EXPECT_TRUE(Board().HasPendingChestOpening()) << "the walk crossed the chest";

    Wallet().AddResource(Dice.Get(), 1, "Test");
    const auto third = Board().PerformRoll();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->StartPosition, 6);
    EXPECT_EQ(third->EndPosition, 1);
    // The walk from 6 covers 7, the start and 1. The start cell takes up a step of its own, the
    // refresh, so the count still equals the dice.
    ASSERT_EQ(third->Steps.size(), 3u);
    EXPECT_EQ(third->Steps[0].Position, 7);
    EXPECT_EQ(third->Steps[1].Kind, StepKind::BoardRefreshed);
    // The step keeps the board as it was right after the redraw, while cell 1 was still full. The
    // board read below has lost cell 1 to the last step, so a screen replaying the walk needs the
    // step's copy.
    EXPECT_EQ(third->Steps[1].Board, (std::vector<int>{-1, 0, 0, 0, -1, 0, 0, 0}));
    EXPECT_EQ(third->Steps[2].Kind, StepKind::Reward) << "cell 1 of the new board";
    EXPECT_EQ(Board().BoardRewards(), (std::vector<int>{-1, -1, 0, 0, -1, 0, 0, 0}));
    EXPECT_EQ(Board().TotalMadeAttempts(), 3);
    EXPECT_EQ(Board().LastDiceValue(), 3);
    EXPECT_EQ(Profile->League().GetLeaderboard(LeaderboardType::LuckyBoard)->Score, 3) << "a point a roll";
}

TEST_F(LuckyBoardComponentTest, FreeRollsComeBackOnATrustedDayOnlyWhileTheLaunchRuns) {
    StartLaunch();
    EXPECT_TRUE(Board().PerformFreeAttempt());
    EXPECT_FALSE(Board().CanPerformFreeAttempt());
    EXPECT_FALSE(Board().PerformFreeAttempt()) << "one a day";
    EXPECT_FALSE(Board().PerformRoll()) << "no dice";
    // Both refusals happen before anything is counted, so the total still shows the one roll that
    // took place.
    EXPECT_EQ(Board().TotalMadeAttempts(), 1) << "a refused roll changes nothing";
    // The day change is called directly, without moving the clock. It resets the free roll here
    // because the launch is still running.
    Board().UpdateActiveDay();
    EXPECT_TRUE(Board().CanPerformFreeAttempt());
    EXPECT_TRUE(Board().PerformFreeAttempt());
    // The launch began at Now - 100, so this is ten seconds after its end. The free roll was used
    // up just before, which lets the check show that the day change gave none back.
    SetClock(Now - 100 + LaunchLength + 10);
    Board().UpdateActiveDay();
    EXPECT_FALSE(Board().CanPerformFreeAttempt()) << "past the launch's end nothing resets";
}

TEST_F(LuckyBoardComponentTest, TheNextTrustedDayOfTheGameGivesTheFreeRollBack) {
    StartLaunch();
    EXPECT_TRUE(Board().PerformFreeAttempt());
    // One day later the launch is 86500 seconds old, still within its 100000, so opening the main
    // menu can renew the free roll.
    SetClock(Now + 86400);
    Profile->BeforeMainMenuLoaded();
    EXPECT_TRUE(Board().CanPerformFreeAttempt());
}

TEST_F(LuckyBoardComponentTest, APaidRollSpendsExactlyOneDice) {
    StartLaunch();
    // The free roll is used first so that the next one has to be paid for with dice.
    EXPECT_TRUE(Board().PerformFreeAttempt());
    Wallet().AddResource(Dice.Get(), 1, "Test");
    EXPECT_TRUE(Board().CanPerformRoll());
    const auto roll = Board().PerformRoll();
    ASSERT_TRUE(roll);
    EXPECT_EQ(Board().Dices(), 0);
    EXPECT_EQ(static_cast<int>(roll->Steps.size()), Board().LastDiceValue());
}

TEST_F(LuckyBoardComponentTest, TheMainRewardComesOnTheTenthChestAndNeverAgain) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    StartLaunch();
    Board().SelectMainReward(0);
    // The list has two entries, so 2 is out of range and the choice of 0 must survive it.
    Board().SelectMainReward(2);
    EXPECT_EQ(Board().MainRewardIndex(), 0) << "an index past the list is ignored";
    for (int opening = 1; opening <= 9; ++opening) {
        // Chests are opened directly here, without rolling. Each opening counts towards the
        // guarantee, which is set at ten attempts.
        const LuckyBoardComponent::ChestResult chest = Board().OpenChest();
        EXPECT_FALSE(chest.IsMainReward) << "opening " << opening;
        EXPECT_EQ(chest.Stars, 3);
    }
    // Nine of the ten attempts are used, so the next opening must give the main reward whatever
    // the draw says.
    EXPECT_EQ(Board().GetMainRewardRemainAttempts(), 1);
    const int gemsBefore = Wallet().Gems();
    const LuckyBoardComponent::ChestResult tenth = Board().OpenChest();
    EXPECT_TRUE(tenth.IsMainReward);
    EXPECT_EQ(tenth.Stars, LuckyBoardConfig::MainRewardStars);
    EXPECT_EQ(Wallet().Gems(), gemsBefore + 500);
    EXPECT_TRUE(Board().IsMainRewardCollected());
    // Twenty more openings would pass the guarantee twice over. The limit of 1 has to stop both
    // the draw and the guarantee.
    for (int opening = 11; opening <= 30; ++opening) {
        EXPECT_FALSE(Board().OpenChest().IsMainReward) << "opening " << opening;
    }
    const std::vector<engine::Json> main = analytics->Sent("RouletteMainRewardCollected");
    ASSERT_EQ(main.size(), 1u);
    // The event carries the opening at which the reward came and its index in the list, 0 as
    // chosen above.
    EXPECT_EQ(main[0].Dump(), R"({"Attempt":10,"Id":"Gems","RewardIndex":0,"IdRoulette":"Board"})");
    EXPECT_EQ(analytics->Sent("LuckyBoardChestOpened").size(), 30u);
}

TEST_F(LuckyBoardComponentTest, ALimitedChestRewardLeavesTheDrawAfterItsDrops) {
    // The first entry outweighs the second a million to one but may drop once. It takes the first
    // opening, and afterwards just the weak, unlimited entry is left.
    Event->Chest.Rewards = {ChestGold(5000, 1000000, 1, 4), ChestGold(100, 1)};
    StartLaunch();
    EXPECT_EQ(Board().GetChestRewardRemainLimit(0), 1);
    EXPECT_EQ(Board().OpenChest().Stars, 4);
    EXPECT_EQ(Board().GetChestRewardDropsCount(0), 1);
    EXPECT_EQ(Board().GetChestRewardRemainLimit(0), 0);
    // With the first chest this makes six openings, short of the guarantee at ten, so the main
    // reward is not forced into these draws.
    for (int opening = 0; opening < 5; ++opening) {
        EXPECT_EQ(Board().OpenChest().Reward->Amount(), 100);
    }
    // Unlimited is a special value, not a large count, and an index outside the list gives 0, the
    // same answer as a used-up limit.
    EXPECT_EQ(Board().GetChestRewardRemainLimit(1), LuckyBoardComponent::UnlimitedRemain);
    EXPECT_EQ(Board().GetChestRewardRemainLimit(7), 0);
    EXPECT_TRUE(Board().ChestRewardHasLimit(0));
    EXPECT_FALSE(Board().ChestRewardHasLimit(1));
}

TEST_F(LuckyBoardComponentTest, MilestonesAreCollectedOnceAndOnlyWhenReached) {
    StartLaunch();
    Roll(2);
    EXPECT_TRUE(Board().CanCollectAnyAttemptReward());
    // Index 2 is the milestone at five rolls; two have been made, and GetAttemptRewardMadeAttempts
    // reports those two.
    EXPECT_FALSE(Board().CollectAttemptReward(2)) << "5 rolls are needed";
    EXPECT_EQ(Board().GetAttemptRewardMadeAttempts(2), 2);
    // The balance is read after the rolls, because the cells they passed paid gold too.
    const int goldBefore = Wallet().Gold();
    // The second milestone is collected while the first is still open, so there is no fixed order
    // between them.
    EXPECT_TRUE(Board().CollectAttemptReward(1));
    EXPECT_EQ(Wallet().Gold(), goldBefore + 2000);
    EXPECT_TRUE(Board().IsAttemptRewardCollected(1));
    EXPECT_FALSE(Board().CollectAttemptReward(1)) << "once";
    EXPECT_FALSE(Board().CollectAttemptReward(9));
}

TEST_F(LuckyBoardComponentTest, TheEndOfALaunchMailsThePendingChestsAndTheUnclaimedMilestonesOnce) {
    StartLaunch();
    // Two rolls lead from 0 to 6 across the chest. They leave one chest unopened and reach the
    // milestones at one and two rolls; the one at five stays out of reach.
    Roll(2);
    ASSERT_TRUE(Board().HasPendingChestOpening());
    // With milestone 0 collected, just milestone 1 may appear in the mail.
    EXPECT_TRUE(Board().CollectAttemptReward(0));
    EndLaunch();
    const std::vector<Ref<MailboxComponent::Mail>> mails = Profile->Mailbox().Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]->Header, "lucky_board.mail.header");
    EXPECT_EQ(mails[0]->Text, "lucky_board.mail.text");
    EXPECT_EQ(mails[0]->Reciever, "lucky_board.mail.receiver");
    EXPECT_EQ(mails[0]->Sender, "mail_ui.team");
    ASSERT_EQ(mails[0]->Rewards.size(), 1u);
    EXPECT_EQ(mails[0]->Rewards[0].Id, "LuckyBoardCompensation");
    // The payload holds indexes, not amounts. The pending chest is drawn when the mail is made and
    // kept as entry 0 of the chest list, along with the main reward selected at that time.
    EXPECT_EQ(mails[0]->Rewards[0].Payload, R"({"AttemptsRewards":[1],"ChestRewards":[0],"ChestMainRewardIndex":1})");
    // The list puts milestones before chests: 2000 gold for milestone 1, then 100 for the chest.
    const RewardList rewards = mails[0]->GetRewards(*Mail, false);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->Amount(), 2000) << "milestone 1";
    EXPECT_EQ(rewards[1]->Amount(), 100) << "the pending chest's draw";
}

TEST_F(LuckyBoardComponentTest, NothingOwedSendsNoMail) {
    StartLaunch();
    // No roll was made, so there is neither a chest nor a milestone to pay. An unused free roll is
    // not compensated.
    EndLaunch();
    EXPECT_TRUE(Profile->Mailbox().Mails().empty());
}

TEST_F(LuckyBoardComponentTest, TheProviderReadsThePayloadAgainstTheConfigurationOfTheMoment) {
    // The amounts 1, 2 and 3 show which entry each index of the payload ends up at.
    Event->Chest.Rewards = {ChestGold(1, 1), ChestGold(2, 1), ChestGold(3, 1)};
    StartLaunch();
    LuckyBoardCompensationProvider provider;
    // In the chest list -1 stands for the main reward, taken from the payload's own index. The two
    // lists treat a bad index differently: a missing milestone is dropped, while a chest index
    // past the end takes the last entry, so a chest still pays something.
    const RewardList rewards =
        provider.GetRewards(R"({"AttemptsRewards":[0,5],"ChestRewards":[-1,2,7],"ChestMainRewardIndex":1})", false);
    ASSERT_EQ(rewards.size(), 4u);
    EXPECT_EQ(rewards[0]->Amount(), 1000) << "milestone 0; 5 no longer exists";
    EXPECT_EQ(rewards[1]->Amount(), 700) << "the second main reward";
    EXPECT_EQ(rewards[2]->Amount(), 3);
    EXPECT_EQ(rewards[3]->Amount(), 3) << "7 is clamped to the last chest reward";
    EXPECT_TRUE(provider.GetRewards("not json", false).empty());
    // Unreadable text logs an error, which the test takes up here; the result is an empty list,
    // not an exception.
    EXPECT_TRUE(TakeError("A lucky-board compensation that does not read"));
    EXPECT_TRUE(provider.GetRewards("{}", false).empty()) << "no milestone list ends the sequence";
}

TEST_F(LuckyBoardComponentTest, TheBadgeShowsForDiceAFreeRollOrAMilestoneWhileTheFeatureIsOpen) {
    // Three dice are needed for the badge on account of dice alone.
    Event->NotificationAttemptsCount = 3;
    StartLaunch();
    LuckyBoardNotification badge;
    EXPECT_TRUE(badge.IsMet()) << "the day's free roll";
    Roll(1);
    EXPECT_TRUE(badge.IsMet()) << "milestone 0 waits";
    EXPECT_TRUE(Board().CollectAttemptReward(0));
    // The roll is used and the milestone collected; the pack's daily gift is taken as well before
    // the badge is expected to be dark.
    Board().CollectShopPackDailyGift();
    EXPECT_FALSE(badge.IsMet());
    Wallet().AddResource(Dice.Get(), 3, "Test");
    EXPECT_TRUE(badge.IsMet()) << "three dice";
    // The feature is closed while three dice are still held, which shows that this check comes
    // before the reasons for the badge.
    Event->Feature = New<FeatureConfig>();
    Event->Feature->DisableFeature = true;
    EXPECT_FALSE(badge.IsMet()) << "a closed feature shows nothing, dice or not";
}

TEST_F(LuckyBoardComponentTest, TheButtonCountsDownAndThePackHidesAfterTheEnd) {
    // The texts must be loaded before the finished label can be compared with its translation.
    Localization::LoadAtOnce();
    StartLaunch();
    LuckyBoardButtonDelegate button;
    LuckyBoardPackDelegate pack;
    EXPECT_TRUE(button.IsButtonVisible());
    EXPECT_TRUE(pack.NeedShowPack());
    // The launch began at Now - 100, so this is its last second. At exactly LaunchLength it
    // already counts as over.
    SetClock(Now - 100 + LaunchLength - 1);
    EXPECT_EQ(button.GetTimerText(), "00:01");
    Board().OnPopupOpened();
    SetClock(Now - 100 + LaunchLength);
    // A refresh would close the ended launch, but the open popup holds it. The button and the pack
    // therefore go by the end time, not by IsActive.
    button.RefreshEvent();
    EXPECT_TRUE(Board().IsActive()) << "the open screen holds the launch";
    EXPECT_EQ(button.GetTimerText(), Localization::Get("common.finished"));
    EXPECT_FALSE(button.IsButtonVisible()) << "the launch's end is past, though the open screen holds it";
    EXPECT_FALSE(pack.NeedShowPack());
    pack.OpenPackPopup();
    EXPECT_EQ(UI::PopupsCount(), 0) << "no pack after the end";
    // Closing the popup lifts the hold, and the next refresh ends the launch.
    Board().OnPopupClosed();
    button.RefreshEvent();
    EXPECT_FALSE(Board().IsActive());
}

// Works on the bare model with the serializer, so it needs no profile or fixture.
TEST(LuckyBoardModelTest, TheSetAndTheDictionarySurviveASaveAndALoad) {
    LuckyBoardComponent::Model saved;
    saved.CollectedAttemptsRewards = {3, 1};
    saved.ChestRewardDropsCount = {{2, 5}, {0, 1}};
    const Json json = engine::Serializer::Write(saved);
    // The set is written in ascending order, whatever order it was filled in, so equal sets give
    // equal text.
    EXPECT_EQ(json.Find("CollectedAttemptsRewardsSerialized")->Dump(), "[1,3]");
    // The dictionary becomes two lists matched by position and sorted by key: key 0 has 1 drop and
    // key 2 has 5. Changing the order of one list alone would assign the counts to the wrong
    // rewards.
    EXPECT_EQ(json.Find("ChestRewardDropsCountKeys")->Dump(), "[0,2]");
    EXPECT_EQ(json.Find("ChestRewardDropsCountValues")->Dump(), "[1,5]");
    LuckyBoardComponent::Model loaded;
    engine::Serializer::Read(loaded, json);
    EXPECT_EQ(loaded.CollectedAttemptsRewards, saved.CollectedAttemptsRewards);
    EXPECT_EQ(loaded.ChestRewardDropsCount, saved.ChestRewardDropsCount);
}

}
}
