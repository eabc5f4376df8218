/*
 * Plays the champions battle, a knockout of eight seats in which the player sits in seat 0 against
 * seven bots, through its three stages. Starting a battle seats the bots; after that nothing moves
 * until a simulation call catches up with the clock, adding bot charges and resolving each stage
 * whose time is over. The tests set charges directly in the saved record, move the clock and
 * simulate, then read the bracket, the state and the recorded analytics. The rest covers the start
 * offer, the claim that releases the event, the name display and the arithmetic of the progress
 * bar.
 */
#include "core/services/TimeController.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/events/TimedEventTest.h"
#include "meta/events/champions/ChampionsBattleComponent.h"
#include "meta/events/champions/ChampionsBattleProgressUI.h"
#include "meta/events/champions/ChampionsNameAndFace.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/Text.h"

namespace game {
namespace {

// Must equal the stage length the config carries, because the fixture's constructor does not set
// one.
constexpr int Stage = 300;

/// A current profile with the champions battle: launches of 100,000 s every 200,000 s, the running one begun 100 s
/// ago, stages of 300 s, seven bots of one class that gains 1 charge every 10 s, and a win reward of 50 gems.
class ChampionsBattleTest : public TimedEventTest {
protected:
    ChampionsBattleTest() {
        LaunchNow(*Event);
        // Both ends of each range are equal and there is a single bot group, so no random draw can
        // change the outcome and exact charges can be expected.
        Event->BotStepIntervalSeconds = {10, 10};
        Event->BotGroups = {{.Name = "Steady", .Weight = 1.0f, .UltimatePerStep = {1, 1}}};
        Event->WinRewards = {New<GemsReward>(50)};
        MakeProfile({Event, Mail, Wallet});
        // The event becomes active in the main menu check, so tests start with a running launch
        // but without a bracket.
        Profile->BeforeMainMenuLoaded();
    }

    ChampionsBattleComponent& Champions() const { return Profile->ChampionsBattle(); }
    /// The saved record, for the charges that only battles produce.
    ChampionsBattleComponent::Model& State() const {
        // Gives the component's own record and not a copy, so what a test writes here is what the
        // next simulation works with.
        return static_cast<ChampionsBattleComponent::Model&>(*Champions().SavedData());
    }
    /// The bots' charges are set as given by seat, and they gain nothing more.
    void FreezeBots(const std::vector<int>& charges) {
        // Without groups a bot has no gain per step, so the charges set below stay as they are
        // however far the clock moves.
        Event->BotGroups.clear();
        for (ChampionsBattleComponent::Bot& bot : State().Bots) {
            // Bots sit in seats 1 to 7 and seat 0 is the player's, hence the shift by one. The
            // list needs an entry for each of the seven bots.
            bot.Ultimate = charges[static_cast<size_t>(bot.Slot - 1)];
        }
    }
    void EndStage() {
        // Counted from the current stage's own start, so repeated calls finish one stage after
        // another.
        SetClock(State().StageStartTimestamp + Stage);
        Champions().Simulate();
    }

    Ref<ChampionsBattleConfig> Event = New<ChampionsBattleConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
};

TEST_F(ChampionsBattleTest, StartingSeatsSevenBotsAgainstThePlayer) {
    ASSERT_TRUE(Champions().IsActive());
    ASSERT_TRUE(Champions().CanActivate());
    Champions().StartBattle();
    EXPECT_EQ(Champions().State(), ChampionsBattleComponent::States::Active);
    ASSERT_EQ(Champions().Bots().size(), 7u);
    EXPECT_EQ(Champions().Bots()[0].Slot, 1);
    // Neighbouring seats meet in the first row: 0 and 1, 2 and 3, 4 and 5, 6 and 7.
    EXPECT_EQ(Champions().OpponentSlot(), 1);
    EXPECT_TRUE(Champions().IsPlayerInBracket());
    EXPECT_FALSE(Champions().CanActivate()) << "a bracket exists";
    EXPECT_EQ(Champions().StageTimeLeft(), Stage);
}

TEST_F(ChampionsBattleTest, BotsGainOneStepEveryIntervalAndTheSimulationIsDeterministic) {
    Champions().StartBattle();
    // 35 s hold three full steps of 10 s; the remaining 5 s give nothing yet.
    SetClock(Now + 35);
    Champions().Simulate();
    EXPECT_EQ(Champions().GetOpponentUltimate(), 3) << "steps at 10, 20 and 30 s";
    Champions().Simulate();
    EXPECT_EQ(Champions().GetOpponentUltimate(), 3) << "nothing more at the same second";
    EXPECT_EQ(Champions().GetDiffWithOpponent(), -3);
}

TEST_F(ChampionsBattleTest, AStageKnocksOutTheLowerChargeOfEachPairAndTiesGoToTheEarlierSeat) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    Champions().StartBattle();
    // The pairs are 0 against 0, 5 against 4, 3 against 3 and 1 against 2, so seats 0, 2, 4 and 7
    // go on. Two of the four are ties, one with the player and one between bots.
    FreezeBots({0, 5, 4, 3, 3, 1, 2});
    State().PlayerUltimate = 0;
    EndStage();
    EXPECT_EQ(Champions().Stage(), 1);
    EXPECT_TRUE(Champions().StageChanged);
    EXPECT_TRUE(Champions().IsPlayerInBracket()) << "0 against 0: the player's seat comes first";
    EXPECT_FALSE(Champions().GetBotBySlot(1)->EliminatedAtStage == ChampionsBattleComponent::NotEliminated);
    EXPECT_EQ(Champions().GetBotBySlot(3)->EliminatedAtStage, 0) << "4 loses to 5";
    EXPECT_EQ(Champions().GetBotBySlot(5)->EliminatedAtStage, 0) << "3 against 3: seat 4 advances";
    EXPECT_EQ(Champions().GetBotBySlot(6)->EliminatedAtStage, 0) << "1 loses to 2";
    EXPECT_EQ(Champions().OpponentSlot(), 2) << "the survivor of seats 2 and 3";
    EXPECT_EQ(Champions().GetQuarterfinalSlot(2).Ultimate, 5) << "the recorded charge of the finished row";
    EXPECT_TRUE(Champions().GetQuarterfinalSlot(0).Advanced);
    EXPECT_TRUE(Champions().GetQuarterfinalSlot(1).Eliminated);
    // Semifinal places are numbered by position in the row, not by seat: place 1 holds seat 2 and
    // place 2 holds seat 4.
    EXPECT_EQ(Champions().GetSemifinalSlot(1).Slot, 2) << "the survivor of seats 2 and 3";
    EXPECT_EQ(Champions().GetSemifinalSlot(2).Slot, 4);
    EXPECT_FALSE(Champions().GetFinalSlot(0).IsKnown) << "the final is not decided yet";
    EXPECT_EQ(analytics->Sent("ChampionBattleWinStage").size(), 1u);
}

TEST_F(ChampionsBattleTest, AnHourAwayResolvesEveryStageAndTheZeroChargeLoses) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    Champions().StartBattle();
    // Three stages take 900 s, so one simulation call has to resolve the whole bracket. The player
    // never gains a charge, while the opponent gains about 30 in the first stage.
    SetClock(Now + 3600);
    Champions().Simulate();
    EXPECT_EQ(Champions().Stage(), 3);
    EXPECT_TRUE(Champions().IsLost());
    EXPECT_FALSE(Champions().IsBracketRunning());
    const std::vector<engine::Json> failed = analytics->Sent("ChampionBattleFailStage");
    ASSERT_EQ(failed.size(), 1u);
    // Analytics count stages from 1, whereas the bracket records the same first stage as 0.
    EXPECT_EQ(failed[0]["Stage"].AsInteger(), 1);
    Champions().Close();
    EXPECT_EQ(Champions().State(), ChampionsBattleComponent::States::None);
    EXPECT_TRUE(Champions().CanActivate()) << "a knocked-out player may enter again";
}

TEST_F(ChampionsBattleTest, TheWinnerClaimsOnceAndHoldsTheEventOpenUntilThen) {
    Champions().StartBattle();
    FreezeBots({0, 0, 0, 0, 0, 0, 0});
    for (int stage = 0; stage < 3; ++stage) {
        // Set before every stage, so the win does not depend on whether a charge carries over into
        // the next one.
        State().PlayerUltimate = 10;
        EndStage();
    }
    ASSERT_TRUE(Champions().IsWon());
    EXPECT_EQ(Champions().GetFinalSlot(0).Slot, 0);
    EXPECT_FALSE(Champions().GetFinalSlot(0).Advanced) << "the last row has no line onwards";
    // Past the end of the launch a refresh would normally close the event; only the waiting reward
    // holds it open. The same call after the claim does close it.
    SetClock(Champions().EndTimestamp() + 10);
    Champions().RefreshEventActivity();
    EXPECT_TRUE(Champions().IsActive()) << "an unclaimed win keeps the launch open";
    const int gems = Profile->Resources().Gems();
    EXPECT_TRUE(Champions().ClaimReward());
    EXPECT_EQ(Profile->Resources().Gems(), gems + 50);
    EXPECT_FALSE(Champions().ClaimReward()) << "only once";
    Champions().RefreshEventActivity();
    EXPECT_FALSE(Champions().IsActive());
}

TEST_F(ChampionsBattleTest, AStaleStartOfferIsWithdrawnAtTheNextMenu) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    Champions().MarkStartPopupShown();
    ASSERT_TRUE(Champions().StartPopupShown());
    // The offer lapses a full day of 86,400 s after it was shown, and one second less keeps it.
    // The launch itself still has 99,900 s to run from Now, so its end cannot be the cause.
    SetClock(Now + 86399);
    Profile->BeforeMainMenuLoaded();
    EXPECT_TRUE(Champions().StartPopupShown());
    SetClock(Now + 86400);
    Profile->BeforeMainMenuLoaded();
    EXPECT_FALSE(Champions().StartPopupShown());
    EXPECT_EQ(analytics->Sent("ChampionBattleCancel").size(), 1u);
}

TEST_F(ChampionsBattleTest, ADailyLevelCanBeRequiredForTheOffer) {
    // The event is already active here, so the refusal comes from the daily level requirement
    // alone.
    Event->RequireDailyLevelForOffer = true;
    EXPECT_FALSE(Champions().CanActivate());
}

TEST_F(ChampionsBattleTest, ANameShowsAsWrittenAndAFaceTheScreenLeavesOutIsSkipped) {
    const Handle<Text> name = SpawnWith<Text>(R"({ "Text": "" })");
    ChampionsNameAndFace::Show(name, {}, "<b>Rook</b>", 3);
    EXPECT_EQ(name->GetText(), "<b>Rook</b>");
    EXPECT_FALSE(name->Style().Markup) << "a player's name is drawn as written";
}

TEST(ChampionsBattleProgressBar, TheBarLeansTowardsTheLeaderWithinItsRange) {
    // The values follow 0.5 + 0.45 * difference / range, with the quotient held between -1 and 1.
    // So 250 of 500 gives 0.5 + 0.225 = 0.725, and -1000 of 500 stops at 0.05.
    EXPECT_FLOAT_EQ(ChampionsBattleProgressUI::BarValue(250, 500), 0.725f);
    EXPECT_FLOAT_EQ(ChampionsBattleProgressUI::BarValue(-1000, 500), 0.05f);
    EXPECT_FLOAT_EQ(ChampionsBattleProgressUI::BarValue(0, 500), 0.5f);
    EXPECT_FLOAT_EQ(ChampionsBattleProgressUI::BarValue(3, 1), 0.95f) << "a range below 2 counts as 1";
}

}
}
