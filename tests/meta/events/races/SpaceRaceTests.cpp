/*
 * Tests the space race, a run of stages in which the player must reach the top before any bot
 * does. A stage is started, climbed by battle wins against bots that move with server time, and
 * then either claimed, which opens the next one, or lost and open to another try. Most tests drive
 * the component directly by moving the clock and then calling Simulate or reporting a battle. One
 * goes through the spawned stage screen, and the last checks the shipped configs without a
 * profile. The clock and current profile are global state that the fixture sets and resets.
 */
#include "core/services/TimeController.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/analytics/AnalyticsConfig.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/events/races/CrazyRaceConfig.h"
#include "meta/events/races/SpaceRaceButtonDelegate.h"
#include "meta/events/races/SpaceRaceComponent.h"
#include "meta/events/races/SpaceRaceOpener.h"
#include "meta/events/races/SpaceRaceRacerUI.h"
#include "meta/events/races/SpaceRaceUI.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// Stands in for server time, and the expected timestamps are all offsets from it.
constexpr std::int32_t Now = 1774267200;
constexpr std::int32_t Week = 604800;

/// A current profile whose space race runs a week from an hour ago, every other week: stages of 2, 3 and 4 levels that
/// give 100, 200 and 300 gold, and three bots of one group that climb a level every 100 s in the first stage and every
/// 200 s later (the group names no range for the third stage).
class SpaceRaceTest : public EngineTest {
protected:
    SpaceRaceTest() {
        Localization::LoadAtOnce();
        Race->Enabled = true;
        Race->StartTime = Now - 3600;
        // An interval twice the duration leaves an idle week after each launch. Without that gap,
        // the test that steps past the launch's end would land in the next launch and still find
        // the event active.
        Race->Interval = 2 * Week;
        Race->Duration = Week;
        Race->BotsCount = 3;
        SpaceRaceConfig::BotGroup group;
        // Equal bounds make the pace exact. Two ranges for three stages is deliberate: the third
        // stage has to fall back to the last one.
        group.TimePerLevelByStage = {MinMaxInt(100, 100), MinMaxInt(200, 200)};
        Race->BotGroups = {group};
        // Gives stages of 2, 3 and 4 levels for 100, 200 and 300 gold. The saved Stage counts from
        // 0, so stage 1 here is Stage 0 in the expectations.
        for (int stage = 1; stage <= 3; ++stage) {
            Ref<GoldReward> reward = New<GoldReward>();
            reward->SetAmount(100 * stage);
            Race->Stages.push_back({.Levels = stage + 1, .Rewards = RewardList{reward}});
        }
        // Must come before the load and the refresh below, which should find the launch already an
        // hour old.
        SetClock(Now);
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Leagues, Race, Mail, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        // Needs the loaded profile, and settles whether the launch is active before a test asks
        // CanStart.
        Event().RefreshEventActivity();
    }
    ~SpaceRaceTest() override {
        // Runs before the members are destroyed, so the global never refers to a profile that is
        // gone.
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    // Moves time and lets frames run; tests then trigger the bots' catch-up themselves.
    static void SetClock(int timestamp) {
        TimeController::Instance().SetServerTimestamp(timestamp);
        RunFrames();
    }

    SpaceRaceComponent& Event() const { return Profile->SpaceRace(); }

    // All wins fall on the same second, so no bot gains a step between them.
    void WinBattles(int count) {
        for (int battle = 0; battle < count; ++battle) {
            Event().OnMainBattleResult(true);
        }
    }

    /// Starts the current stage, wins it before any bot moves and claims it.
    void WinAndClaimStage() {
        Event().StartRace();
        // The level count differs by stage, so it is read from the stage just started instead of
        // being fixed here.
        WinBattles(Event().StageLevels());
        // A failed ASSERT leaves only this helper, not the calling test, which carries on with its
        // own checks.
        ASSERT_TRUE(Event().IsStageWon());
        ASSERT_TRUE(Event().ClaimStage());
    }

    // Shared with the profile, so tests can change Race after construction, for example its
    // BotsCount or Stages, and the event sees it.
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<SpaceRaceConfig> Race = New<SpaceRaceConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(SpaceRaceTest, TheFirstBotAtTheTopFailsTheStageWhichMayBeFlownAgain) {
    ASSERT_TRUE(Event().CanStart());
    Event().StartRace();
    ASSERT_TRUE(Event().IsRacing());
    ASSERT_EQ(Event().Bots().size(), 3u);

    // One level at 100 s, with 50 s of the next already gone.
    SetClock(Now + 150);
    Event().Simulate();
    for (const SpaceRaceComponent::Bot& bot : Event().Bots()) {
        EXPECT_EQ(bot.Level, 1);
        EXPECT_EQ(bot.NextStepIn, 50);
    }

    // The first stage has 2 levels, so the bots reach the top at 200 s. Far more time than that is
    // offered to show that simulation stops at the first arrival, bot 0, with bot 1 still a step
    // short.
    SetClock(Now + 5000);
    Event().Simulate();
    EXPECT_FALSE(Event().IsRacing());
    EXPECT_TRUE(Event().StageFailedPending());
    EXPECT_EQ(Event().Bots()[0].Level, 2);
    EXPECT_EQ(Event().Bots()[1].Level, 1) << "only the first finisher's step is simulated";
    EXPECT_EQ(Event().Race().LastSimTimestamp, Now + 200) << "time after the first finish is not simulated";
    EXPECT_TRUE(Event().TakeProgressAnim());
    // A lost stage does not move the counter, so the same stage is the one started again.
    EXPECT_EQ(Event().Race().Stage, 0);
    EXPECT_TRUE(Event().CanStart()) << "a failed stage may be flown again while the event lasts";
}

TEST_F(SpaceRaceTest, AStageThatAsksForADailyLevelStartsOnlyOnceACampaignLevelIsDoneToday) {
    Race->RequireDailyLevelForOffer = true;
    EXPECT_FALSE(Event().CanStart());
    auto& chain = static_cast<MainChainComponent::Model&>(*Profile->MainChain().SavedData());
    chain.DailyHistory.CurrentCompletedLevels = 1;
    EXPECT_TRUE(Event().CanStart());
    // Cleared only once the daily condition is met, so the refusal can come from nothing but the
    // missing stages.
    Race->Stages.clear();
    EXPECT_FALSE(Event().CanStart()) << "a race without stages has none to start";
}

TEST_F(SpaceRaceTest, AWinThatCompletesTheStageBeatsABotArrivingInTheSameCatchUp) {
    Event().StartRace();
    WinBattles(1);
    // The bots are due at the top at 200 s, so this battle's catch-up contains an arrival that
    // would fail the stage. The win that makes level 2 of 2 takes precedence.
    SetClock(Now + 250);
    Event().OnMainBattleResult(true);
    EXPECT_TRUE(Event().IsStageWon());
    EXPECT_FALSE(Event().StageFailedPending());
    EXPECT_TRUE(Event().HasUnclaimedReward());
}

TEST_F(SpaceRaceTest, ClaimingAStageGrantsItsRewardsAndOpensTheNext) {
    // Read first so the checks measure what the claim adds, whatever gold a new profile holds.
    const std::int64_t gold = Profile->Resources().Gold();
    WinAndClaimStage();
    EXPECT_EQ(Profile->Resources().Gold(), gold + 100);
    EXPECT_EQ(Event().Race().Stage, 1);
    EXPECT_EQ(Event().Race().Level, 0);
    EXPECT_FALSE(Event().HasUnclaimedReward());
    EXPECT_FALSE(Event().ClaimStage()) << "nothing is left to claim";
    ASSERT_TRUE(Event().CanStart()) << "the next stage can start at once";

    Event().StartRace();
    EXPECT_EQ(Event().StageLevels(), 3);
    EXPECT_EQ(Event().Bots()[0].NextStepIn, 200) << "the second stage's pace";
    // Three wins fill this stage. The clock has not moved since the fixture set it, so the bots
    // cannot interfere.
    WinBattles(3);
    ASSERT_TRUE(Event().ClaimStage());
    Event().StartRace();
    EXPECT_EQ(Event().Bots()[0].NextStepIn, 200) << "a group without a range for the stage keeps its last";
}

TEST_F(SpaceRaceTest, AfterTheLastStageNothingMoreStartsAndTheButtonGoes) {
    const std::int64_t gold = Profile->Resources().Gold();
    WinAndClaimStage();
    WinAndClaimStage();
    // The last stage is played by hand, not through the helper, so that the state between winning
    // and claiming can be checked.
    Event().StartRace();
    WinBattles(4);
    EXPECT_TRUE(Event().IsWonFinal());
    EXPECT_TRUE(Event().HasUnclaimedReward()) << "the final stage's chest still waits";
    ASSERT_TRUE(Event().ClaimStage());

    // 100 + 200 + 300 from the three claims.
    EXPECT_EQ(Profile->Resources().Gold(), gold + 600);
    EXPECT_TRUE(Event().IsWonFinal());
    // Claiming the last stage leaves the counter on its index, 2, and does not step past the end
    // of Stages.
    EXPECT_EQ(Event().Race().Stage, 2);
    EXPECT_FALSE(Event().CanStart());
    SpaceRaceButtonDelegate button;
    EXPECT_FALSE(button.IsButtonVisible());
}

TEST_F(SpaceRaceTest, TheMedalGoesToTheLeaderAndTheFirstOfTiedBots) {
    Event().StartRace();
    EXPECT_TRUE(Event().PlayerHasMedal()) << "everyone at the foot: the player shares the lead";
    // -1 means no bot holds the medal.
    EXPECT_EQ(Event().MedalBotSlot(), -1);

    // Lifts the three bots to level 1 while the player stays at 0, hence place 4.
    SetClock(Now + 100);
    Event().Simulate();
    EXPECT_FALSE(Event().PlayerHasMedal());
    EXPECT_EQ(Event().MedalBotSlot(), 0) << "the first of the bots tied at the top";
    EXPECT_EQ(Event().PlayerPlace(), 4);
    EXPECT_EQ(Event().TooltipKey(), SpaceRaceComponent::TooltipOvertakenKey);

    // The clock stands still, so the win only draws level at 1, and a tie is enough to take the
    // medal back.
    WinBattles(1);
    EXPECT_TRUE(Event().PlayerHasMedal()) << "level with the leading bots";
    EXPECT_EQ(Event().MedalBotSlot(), -1);
}

TEST_F(SpaceRaceTest, ALaunchThatEndsOnALostStageLeavesTheFailedWindowUntilSeen) {
    Event().StartRace();
    // Ten seconds past the end of the launch, inside the idle week. The test never calls Simulate:
    // refreshing the activity is enough to bring up the failed window for the unfinished stage.
    SetClock(Now - 3600 + Week + 10);
    Event().RefreshEventActivity();
    ASSERT_FALSE(Event().IsActive());
    EXPECT_TRUE(Event().IsFailedWindow());
    // Acknowledging also clears the saved EnteredWindow, so the lost launch does not keep its
    // window open.
    Event().AcknowledgeCompleted();
    EXPECT_FALSE(Event().IsFailedWindow());
    EXPECT_FALSE(Event().Race().EnteredWindow);
}

TEST_F(SpaceRaceTest, TheStageScreenHidesRowsWithoutABotAndItsChestGrantsOnce) {
    // The objects the screen is shown among must exist before ShowRace is called.
    Spawn(R"({ "GameManagers": {}, "AndroidBackButton": {} })");
    Spawn(R"({ "Name": "Interface", "Rect": "Fill", "Canvas": {}, "UI": {} })");
    // Set before StartRace, which creates the bots. The player and two bots fill three of the
    // layout's four rows, leaving row 3 to be hidden.
    Race->BotsCount = 2;
    Race->Stages[0].UI = Templates::Require("Events/Races/SpaceRaceStage1");
    Event().StartRace();
    // Wins the two-level stage so that the screen opens with a chest to claim.
    WinBattles(2);
    const std::int64_t gold = Profile->Resources().Gold();

    const Handle<SceneObject> shown = SpaceRaceOpener::ShowRace(false);
    ASSERT_TRUE(shown);
    SpaceRaceUI& screen = *shown->GetComponent<SpaceRaceUI>();
    ASSERT_EQ(screen.Rows.size(), 4u);
    EXPECT_TRUE(screen.Rows[2]->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(screen.Rows[3]->GetSceneObject().IsActiveSelf()) << "a row without a bot is hidden";
    EXPECT_TRUE(screen.ClaimButton->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(screen.CloseButton->IsActiveSelf()) << "a won stage is claimed before the screen closes";

    // Both handlers can claim. The second call comes before any frame has run, so the single grant
    // cannot depend on the screen having been updated or closed in between.
    screen.OnClaimChest();
    screen.OnCloseOrClaim();
    RunFrames();
    EXPECT_EQ(Profile->Resources().Gold(), gold + 100) << "a second tap grants nothing more";
    // The stage moved on by one, not two, so the second tap did not claim again.
    EXPECT_EQ(Event().Race().Stage, 1);
}

// Uses the real assets and no fixture. The source is looked up by the config's asset name, so
// renaming either asset without updating the analytics config breaks this test.
TEST(RaceRewardsSourceTest, BothRacesGrantUnderAKnownAnalyticsSource) {
    const Ref<AnalyticsConfig> analytics = Assets::Require<AnalyticsConfig>("AnalyticsConfig");
    const Ref<CrazyRaceConfig> crazy = Assets::Require<CrazyRaceConfig>("Events/CrazyRace");
    const Ref<SpaceRaceConfig> space = Assets::Require<SpaceRaceConfig>("Events/SpaceRace");
    EXPECT_EQ(analytics->GetSource(std::string(crazy->AssetName())), "Races");
    EXPECT_EQ(analytics->GetSource(std::string(space->AssetName())), "Races");
}

}
}
