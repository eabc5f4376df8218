/*
 * Tests the crazy race through a real profile: the player climbs by winning battles, the bots
 * climb by server time, and places, rewards, tooltip and start offer follow from both. Tests move
 * the clock first and then call Simulate or report a battle, which is when the bots catch up with
 * the time passed. The clock and the current profile are global, so the fixture sets them up for
 * each test and resets them afterwards.
 */
#include "core/services/TimeController.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/events/races/CrazyRaceComponent.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// Every moment in these tests is an offset from this one, so expected timestamps are exact.
constexpr std::int32_t Now = 1773655200;
constexpr std::int32_t Week = 604800;

/// A current profile whose crazy race runs a week from an hour ago: twelve levels, four bots that each climb a
/// level every 100 s exactly, and rewards of 300, 200 and 100 gold by place.
class CrazyRaceTest : public EngineTest {
protected:
    CrazyRaceTest() {
        Localization::LoadAtOnce();
        Race->Enabled = true;
        Race->StartTime = Now - 3600;
        Race->Interval = Week;
        Race->Duration = Week;
        CrazyRaceConfig::BotGroup group;
        // Equal bounds leave nothing to chance, which is what lets tests expect exact levels and
        // seconds.
        group.TimePerLevel = MinMaxInt(100, 100);
        Race->BotGroups = {group};
        for (int gold : {300, 200, 100}) {
            Ref<GoldReward> reward = New<GoldReward>();
            reward->SetAmount(gold);
            // Order matters: index 0 is first place, so 300 gold goes to the winner.
            Race->RewardsByPlace.push_back({RewardList{reward}});
        }
        // The clock must be set before the profile loads and the activity is refreshed, or the
        // launch that began at Now - 3600 would not be running for them.
        SetClock(Now);
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Leagues, Race, Mail, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Event().RefreshEventActivity();
    }
    ~CrazyRaceTest() override {
        // Clears the global pointer while Profile is still alive, since members are destroyed only
        // after this body ends.
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    static void SetClock(int timestamp) {
        TimeController::Instance().SetServerTimestamp(timestamp);
        RunFrames();
    }

    CrazyRaceComponent& Event() const { return Profile->CrazyRace(); }

    // No time passes between the wins, so the player climbs while the bots stay where they are.
    void WinBattles(int count) {
        for (int battle = 0; battle < count; ++battle) {
            Event().OnMainBattleResult(true);
        }
    }

    // These initialisers run before the constructor's body, which fills Race in. Profile comes
    // last and so is released before the fixture's own references to the configs.
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<CrazyRaceConfig> Race = New<CrazyRaceConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(CrazyRaceTest, BotsClimbByTimeAndThreeHomeFirstFailTheRace) {
    ASSERT_TRUE(Event().CanStart());
    Event().StartRace();
    ASSERT_TRUE(Event().IsRacing());
    ASSERT_EQ(Event().Bots().size(), 4u);

    // At 100 s a level, 250 s makes two levels with 50 s already spent on the third, leaving 50.
    SetClock(Now + 250);
    Event().Simulate();
    for (const CrazyRaceComponent::Bot& bot : Event().Bots()) {
        EXPECT_EQ(bot.Level, 2);
        EXPECT_EQ(bot.NextStepIn, 50);
    }
    EXPECT_EQ(Event().PlayerPlace(), 5);

    // Twelve levels at 100 s put the bots at the top at 1200 s. The third arrival ends the race,
    // so the fourth bot, due at the same second, is not counted as finished.
    SetClock(Now + 5000);
    Event().Simulate();
    EXPECT_FALSE(Event().IsRacing());
    EXPECT_TRUE(Event().Race().RaceFailedPending);
    EXPECT_EQ(Event().BotsFinished(), 3);
    EXPECT_EQ(Event().Race().LastSimTimestamp, Now + 1200) << "time after the third finish is not simulated";
    EXPECT_TRUE(Event().TakeProgressAnim());
    EXPECT_TRUE(Event().CanStart()) << "a new race may start while the event lasts";
}

TEST_F(CrazyRaceTest, ARaceThatAsksForADailyLevelStartsOnlyOnceACampaignLevelIsDoneToday) {
    Race->RequireDailyLevelForOffer = true;
    EXPECT_FALSE(Event().CanStart());
    // Writes the saved counter directly instead of playing a level. The cast is unchecked and
    // relies on the main chain's saved data being its own Model.
    auto& chain = static_cast<MainChainComponent::Model&>(*Profile->MainChain().SavedData());
    chain.DailyHistory.CurrentCompletedLevels = 1;
    EXPECT_TRUE(Event().CanStart());
    Event().StartRace();
    EXPECT_FALSE(Event().CanStart()) << "no second race starts while one runs";
}

TEST_F(CrazyRaceTest, ALastWinPlacesThePlayerByTheBotsHomeBeforeThatBattle) {
    Event().StartRace();
    // One short of the twelve levels, with the bots still at the foot.
    WinBattles(11);
    // By now the bots are due at the top (1200 s), enough of them to fail the race. The winning
    // battle is judged by who was home before it, nobody, hence place 1.
    SetClock(Now + 1250);
    Event().OnMainBattleResult(true);
    EXPECT_TRUE(Event().IsWon()) << "the last level wins even when bots finish during its catch-up";
    EXPECT_EQ(Event().Race().FinishPlace, 1);
    EXPECT_EQ(Event().FinishRewards()[0]->Amount(), 300);
    EXPECT_FALSE(Event().CanStart()) << "no new race after a win";

    const Ref<ReceivedRewards> received = Event().ClaimReward();
    EXPECT_TRUE(received);
    EXPECT_FALSE(Event().HasUnclaimedReward());
    EXPECT_FALSE(Event().ClaimReward()) << "a second claim gets nothing";
}

TEST_F(CrazyRaceTest, PlacesRankTiesBehindThePlayerAndByIndexAmongBots) {
    Event().StartRace();
    // Brings the bots to level 1, and the single win below brings the player level with them.
    SetClock(Now + 100);
    Event().Simulate();
    WinBattles(1);
    EXPECT_EQ(Event().PlayerPlace(), 1) << "bots level with the player rank behind";
    EXPECT_EQ(Event().GetBotPlace(0), 2);
    EXPECT_EQ(Event().GetBotPlace(3), 5);
    EXPECT_TRUE(Event().PlayerHasMedal());
    EXPECT_FALSE(Event().BotHasMedal(3));
}

TEST_F(CrazyRaceTest, BotsStopAtTheLaunchEndAndALostBattleMovesOnlyThem) {
    Event().StartRace();
    SetClock(Now + 150);
    // A lost battle still runs the catch-up: 150 s gives the bots one level without any call to
    // Simulate.
    Event().OnMainBattleResult(false);
    EXPECT_EQ(Event().Race().Level, 0);
    EXPECT_EQ(Event().Bots()[0].Level, 1);

    SetClock(Now - 3600 + Week + 5000);
    Event().Simulate();
    // An upper limit only, because a race that ends sooner stops its simulated time sooner.
    EXPECT_LE(Event().Race().LastSimTimestamp, Now - 3600 + Week);
}

TEST_F(CrazyRaceTest, TheTooltipTellsOfAnOvertake) {
    Event().StartRace();
    EXPECT_EQ(Event().TooltipKey(), CrazyRaceComponent::TooltipLeadingKey);
    SetClock(Now + 100);
    Event().Simulate();
    EXPECT_EQ(Event().TooltipKey(), CrazyRaceComponent::TooltipOvertakenKey);
    Event().MarkInterfaceSeen();
    // Seeing the screen silences the tooltip even though the bots are still ahead.
    EXPECT_EQ(Event().TooltipKey(), "");
}

TEST_F(CrazyRaceTest, TheStartOfferKeepsItsFirstMomentAndLapsesAfterItsTimeWhileNoRaceRuns) {
    Event().MarkStartPopupShown();
    SetClock(Now + 100);
    Event().MarkStartPopupShown();
    EXPECT_EQ(Event().Race().StartPopupOfferedAt, Now);

    // The offer is timed from the first showing at Now, not the second at Now + 100. It survives
    // until one second before the limit and lapses on the limit itself.
    SetClock(Now + Race->StartOfferExpireSeconds - 1);
    Event().ExpireStartPopupIfStale();
    EXPECT_EQ(Event().Race().StartPopupOfferedAt, Now);
    SetClock(Now + Race->StartOfferExpireSeconds);
    Event().ExpireStartPopupIfStale();
    EXPECT_EQ(Event().Race().StartPopupOfferedAt, 0);
    EXPECT_FALSE(Event().StartPopupShown());
}
}
}
