/*
 * Checks the cascade event over whole launches: score passes stages and feeds two leaderboards,
 * stages pay out on a free and a paid track, and rewards left at the end of a launch go out by
 * mail. The fixture fills the configs, builds a current profile from them and starts the running
 * launch. Tests then add score, collect or buy, and move the clock with NextLaunch, which ends one
 * launch and starts another. Some write straight into the saved record for states that are hard to
 * reach by play. The last tests cover the button, the badge and the season's week count.
 */
#include "core/services/TimeController.h"
#include "engine/reflect/Serializer.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/events/TimedEventTest.h"
#include "meta/events/cascade/CascadeButtonDelegate.h"
#include "meta/events/cascade/CascadeCompensationProvider.h"
#include "meta/events/cascade/CascadeComponent.h"
#include "meta/events/cascade/CascadeLeaderboardTimeGetter.h"
#include "meta/events/cascade/CascadeNotification.h"
#include "meta/events/cascade/CascadeUI.h"
#include "meta/events/cascade_season/CascadeSeasonComponent.h"
#include "meta/events/cascade_season/CascadeSeasonLeaderboardTimeGetter.h"
#include "meta/leagues/LeagueMailRewards.h"
#include "meta/leagues/LeagueRewardsConfig.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/achievements/IAchievementData.h"
#include "meta/quests/achievements/IAchievementType.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/server_client/LeagueMessages.h"

namespace game {
namespace {

/// An achievement type that sees the same change in every record.
class FixedChange final : public IAchievementType {
public:
    explicit FixedChange(float change) : _change(change) {}
    float GetChange(const IAchievementData&) const override { return _change; }

private:
    float _change;
};

class AnyRecord final : public IAchievementData {};

/// A current profile with the cascade event: launches of 100,000 s every 200,000 s numbered from 1, the running one
/// begun 100 s ago, one variant of stages 100, 200 and 300 (free gold of 10, 20, 30; paid gems of 1, 2, 3) scored by
/// reported records (none until a test gives its type a change), and both cascade boards, the season's counting three
/// times.
class CascadeComponentTest : public TimedEventTest {
protected:
    CascadeComponentTest() {
        LaunchNow(*Event);
        Event->Tier = 5;
        Event->SaleTier1 = 3;
        Event->SaleTier2 = 2;
        Event->SaleStageThreshold = 2;
        Variant->SeasonScoreMultiplayer = 3;
        Variant->MailHeader = "cascade.test.header";
        Variant->Title = "cascade.test.title";
        // A change of zero scores nothing, so until a test swaps the type, score comes from
        // AddScore alone.
        Achievements->Type = New<FixedChange>(0.0f);
        Variant->ScoreController = Achievements;
        for (int index = 0; index < 3; ++index) {
            Variant->Stages.push_back({.Score = 100 * (index + 1),
                                       .FreeReward = New<GoldReward>(10 * (index + 1)),
                                       .PaidReward = New<GemsReward>(index + 1)});
        }
        Event->Variants = {Variant};
        Season->Enabled = true;
        Season->StartNum = 0;
        Season->StartTime = Now - 100;
        // Cascade launches start every two lengths, so a season of ten outlasts the longest test,
        // which moves eight lengths on.
        Season->Interval = 10 * LaunchLength;
        Season->Duration = 10 * LaunchLength;
        LeagueConfig::LeaderboardConfig board;
        board.Type = LeaderboardType::Cascade;
        board.Season = New<CascadeLeaderboardTimeGetter>();
        board.Rewards = PlaceRewards;
        LeagueConfig::LeaderboardConfig seasonBoard;
        seasonBoard.Type = LeaderboardType::CascadeSeason;
        seasonBoard.Season = New<CascadeSeasonLeaderboardTimeGetter>();
        Leagues->Leaderboards = {board, seasonBoard};
        // The board above refers to this same object, so filling it afterwards still reaches the
        // board.
        PlaceRewards->RewardsPlaces = {1, 3};
        PlaceRewards->BaseRewards = {New<GemsReward>(1)};
        PlaceRewards->LeagueCount = 1;
        PlaceRewards->RewardsByLeague = {{.Leagues = {{.Places = {50, 20}}}}};
        // The rewards in a compensation mail carry this Id, and this entry ties it to the provider
        // that reads their payload.
        Mail->RewardProviders = {
            {.Id = CascadeCompensationProvider::Id, .Provider = New<CascadeCompensationProvider>()}};
        MakeProfile({Event, Season, Leagues, Mail, Wallet});
        // Starts the running launch; the tests rely on an active event from here on.
        Profile->BeforeMainMenuLoaded();
    }

    CascadeComponent& Cascade() const { return Profile->Cascade(); }
    /// The event's saved record, for the states that only earlier launches or old saves produce.
    CascadeComponent::Model& State() const { return static_cast<CascadeComponent::Model&>(*Cascade().SavedData()); }
    int BoardScore(LeaderboardType type) const { return Profile->League().GetLeaderboard(type)->Score; }
    std::vector<Ref<MailboxComponent::Mail>> Mails() const { return Profile->Mailbox().Mails(); }

    /// Ends the running launch on trusted time and starts the next one.
    void NextLaunch(int launches = 1) {
        // Launches begin two lengths apart, so this is one second into a later launch: 200,001 s
        // after the current start by default, or 400,001 s for two steps, which passes over one
        // launch without starting it.
        SetClock(Cascade().StartTimestamp() + 2 * LaunchLength * launches + 1);
        Profile->BeforeMainMenuLoaded();
        ASSERT_TRUE(Cascade().IsActive());
    }

    /// Reaches the stage count with the scores of the stages before it, and no more.
    void ReachStage(int stage) {
        // AddScore adds to what is there, so this needs a launch still at stage 0 with no score.
        // For stage 2 it adds 100 + 200 = 300, which leaves a score of 0 in that stage.
        int score = 0;
        for (int index = 0; index < stage; ++index) {
            score += Variant->Stages[static_cast<size_t>(index)].Score;
        }
        Cascade().AddScore(score);
        ASSERT_EQ(Cascade().ActiveStage(), stage);
    }

    Ref<CascadeConfig> Event = New<CascadeConfig>();
    Ref<CascadeTypeConfig> Variant = New<CascadeTypeConfig>();
    Ref<CascadeTypeConfig::AchievementScore> Achievements = New<CascadeTypeConfig::AchievementScore>();
    Ref<CascadeSeasonConfig> Season = New<CascadeSeasonConfig>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<LeagueRewardsConfig> PlaceRewards = New<LeagueRewardsConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
};

TEST_F(CascadeComponentTest, ScorePassesStagesAndFeedsBothBoards) {
    ASSERT_TRUE(Cascade().IsActive());
    // Stages 0 and 1 use up 100 and 200, which leaves 50 of the 300 that stage 2 asks for.
    Cascade().AddScore(350);
    EXPECT_EQ(Cascade().ActiveStage(), 2);
    EXPECT_EQ(Cascade().Score(), 50) << "extra score carries into the next stage";
    EXPECT_EQ(Cascade().NotSeenScore, 350);
    EXPECT_EQ(BoardScore(LeaderboardType::Cascade), 350);
    EXPECT_EQ(BoardScore(LeaderboardType::CascadeSeason), 1050) << "the variant's multiplier";
    EXPECT_EQ(Cascade().ActiveStageProgressText(), "50/300");
    Cascade().AddScore(1000);
    EXPECT_TRUE(Cascade().IsAllStagesCompleted());
    EXPECT_EQ(Cascade().ActiveStageProgressText(), "300/300") << "the last stage's score, the text clamped";
    EXPECT_FLOAT_EQ(Cascade().ActiveStageProgress(), 1.0f);
}

TEST_F(CascadeComponentTest, AnAchievementScoresItsWholeChangeTimesTheCountOnlyWhileActive) {
    const AnyRecord record;
    // The fraction is cut before multiplying: 2 * 3 = 6, where 2.9 * 3 would come to 8. In the
    // same way 0.5 counts as 0, even ten times over.
    Achievements->Type = New<FixedChange>(2.9f);
    Cascade().ProcessAchievement(record, 3);
    EXPECT_EQ(Cascade().Score(), 6) << "a change of 2.9 counts 2, three times";
    Achievements->Type = New<FixedChange>(0.5f);
    Cascade().ProcessAchievement(record, 10);
    EXPECT_EQ(Cascade().Score(), 6) << "a change below one scores nothing";
    // With this type the last call would add 5 if the event were active, so the unchanged 6 shows
    // that the end of the launch stops scoring.
    Achievements->Type = New<FixedChange>(1.0f);
    // One second past the end falls in the pause between launches, so no new launch takes over and
    // the old score can still be read.
    SetClock(Cascade().EndTimestamp() + 1);
    Profile->BeforeMainMenuLoaded();
    ASSERT_FALSE(Cascade().IsActive());
    Cascade().ProcessAchievement(record, 5);
    EXPECT_EQ(Cascade().Score(), 6);
}

TEST_F(CascadeComponentTest, CollectingPaysTheStageOnItsTrackAndReportsEveryFifthFreeStage) {
    // Recording starts before the first stage is collected, or the report of stage 0 would be
    // missed.
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    ReachStage(2);
    const std::int64_t gold = Profile->Resources().Gold();
    EXPECT_EQ(Cascade().GetFirstNotCollectedStageIndex(), 0);
    EXPECT_TRUE(Cascade().CollectStage(0, false));
    EXPECT_EQ(Profile->Resources().Gold(), gold + 10);
    EXPECT_TRUE(Cascade().IsStageCollected(0, false));
    EXPECT_FALSE(Cascade().IsStageCollected(0, true));
    EXPECT_EQ(Cascade().GetFirstNotCollectedStageIndex(), 1) << "the paid track is closed";
    EXPECT_TRUE(Cascade().CollectStage(1, false));
    EXPECT_FALSE(Cascade().HasNotCollectedStages());
    EXPECT_FALSE(Cascade().CollectStage(3, false)) << "no such stage";
    EXPECT_FALSE(Cascade().CollectStage(-1, true));
    const std::vector<engine::Json> sent = analytics->Sent("CascadeAchievedLevel");
    ASSERT_EQ(sent.size(), 1u) << "stage 0 reports, stage 1 does not";
    EXPECT_EQ(sent[0]["RewardNumber"].AsInteger(), 0);
    EXPECT_EQ(sent[0]["Day"].AsInteger(), 0);
}

TEST_F(CascadeComponentTest, BuyingPaysEveryReachedStageAndAFullyTakenLadderStartsAgain) {
    ReachStage(2);
    Cascade().CollectStage(0, false);
    const int gems = Profile->Resources().Gems();
    // The paid rewards of the stages reached so far, 1 + 2 gems, come at once without
    // CollectStage. Stage 2 is completed only later, so its paid reward has to be collected.
    Cascade().Purchase();
    EXPECT_EQ(Profile->Resources().Gems(), gems + 3) << "paid rewards of stages 0 and 1";
    EXPECT_EQ(Cascade().GetFirstNotCollectedStageIndex(), 1);
    Cascade().AddScore(350);
    ASSERT_TRUE(Cascade().IsAllStagesCompleted());
    EXPECT_EQ(Cascade().Score(), 50);
    Cascade().CollectStage(1, false);
    Cascade().CollectStage(2, false);
    ASSERT_TRUE(Cascade().Purchased()) << "the last stage's paid reward still waits";
    // This is the last reward left on either track. Taking it resets the stage, the collected
    // marks and the purchase, while the 50 points beyond the last stage are kept.
    Cascade().CollectStage(2, true);
    EXPECT_FALSE(Cascade().Purchased()) << "the ladder restarts with the track closed";
    EXPECT_EQ(Cascade().ActiveStage(), 0);
    EXPECT_EQ(Cascade().Score(), 50);
    EXPECT_FALSE(Cascade().IsStageCollected(0, false));
}

TEST_F(CascadeComponentTest, ASaleFollowsALaunchThatWentFarWithoutTheTrackAndRepeatsCheaper) {
    // A sale needs the threshold, stage 2, to be reached both in the launch just before without
    // buying the track and in the current one.
    ReachStage(2);
    EXPECT_FALSE(Cascade().HasSale()) << "no previous launch";
    EXPECT_EQ(Cascade().GetPriceTier(), 5);
    NextLaunch();
    EXPECT_EQ(Cascade().Prev().Stage, 2);
    ReachStage(1);
    EXPECT_FALSE(Cascade().HasSale()) << "not far enough in this launch";
    Cascade().AddScore(200);
    EXPECT_TRUE(Cascade().HasSale());
    EXPECT_EQ(Cascade().Sale(), CascadeComponent::SaleType::Sale1);
    EXPECT_EQ(Cascade().GetPriceTier(), 3);
    NextLaunch();
    ReachStage(2);
    EXPECT_TRUE(Cascade().HasSale());
    EXPECT_EQ(Cascade().Sale(), CascadeComponent::SaleType::Sale2) << "the previous launch had a sale";
    EXPECT_EQ(Cascade().GetPriceTier(), 2);
    // The launch played last is now two steps back, so reaching stage 2 in it no longer earns a
    // sale.
    NextLaunch(2);
    ReachStage(2);
    EXPECT_FALSE(Cascade().HasSale()) << "a launch was skipped";
}

TEST_F(CascadeComponentTest, TheEndMailsTheRewardsLeftBehindAndTheyComeBackFromTheMail) {
    struct Case {
        bool bought;
        std::vector<int> paidTaken;
        std::vector<std::int32_t> free;
        std::vector<std::int32_t> paid;
    };
    // All three stages are reached and free stage 0 is taken, so free 1 and 2 remain. Without the
    // track no paid reward is owed; with it, paid 0 is taken and paid 1 and 2 remain.
    const std::vector<Case> cases = {
        {false, {}, {1, 2}, {}},
        {true, {0}, {1, 2}, {1, 2}},
    };
    for (const Case& test : cases) {
        // Both cases share one profile, so the first one's mail must go before the second expects
        // exactly one.
        static_cast<MailboxComponent::Model&>(*Profile->Mailbox().SavedData()).Mails.clear();
        ReachStage(3);
        Cascade().CollectStage(0, false);
        if (test.bought) {
            // Written into the record instead of calling Purchase, which would pay the paid
            // rewards of the reached stages at once and leave none for the mail.
            State().Purchased = true;
            for (const int index : test.paidTaken) {
                Cascade().CollectStage(index, true);
            }
        }
        // Read before NextLaunch changes it, since the mail refers to the variant of the launch
        // that ended.
        const int num = Cascade().ActivatedNum();
        NextLaunch();
        ASSERT_EQ(Mails().size(), 1u);
        const MailboxComponent::Mail& mail = *Mails()[0];
        EXPECT_EQ(mail.Header, "cascade.test.header");
        EXPECT_EQ(mail.Text, "cascade.mail.text");
        EXPECT_EQ(mail.Sender, "mail_ui.team");
        ASSERT_EQ(mail.Rewards.size(), 1u);
        EXPECT_EQ(mail.Rewards[0].Id, "CascadeCompensation");
        const CascadeCompensationProvider::Data data =
            CascadeCompensationProvider::Data::FromJson(mail.Rewards[0].Payload);
        EXPECT_EQ(data.Type, Event->VariantIndexAt(num));
        EXPECT_EQ(data.Free, test.free);
        EXPECT_EQ(data.Paid, test.paid);
        EXPECT_EQ(mail.GetRewards(*Mail, false).size(), test.free.size() + test.paid.size());
    }
}

TEST_F(CascadeComponentTest, NothingLeftBehindSendsNoMailAndALostVariantGivesNothing) {
    ReachStage(1);
    // The paid reward of stage 0 does not count as left behind, because the track was not bought.
    Cascade().CollectStage(0, false);
    NextLaunch();
    EXPECT_TRUE(Mails().empty());
    CascadeCompensationProvider provider;
    // The event has one variant, index 0, so type 4 matches nothing and gives neither rewards nor
    // text.
    const std::string payload = CascadeCompensationProvider::Data::ToJsonFrom(4, {0, 1}, {});
    EXPECT_TRUE(provider.GetRewards(payload, true).empty());
    EXPECT_EQ(provider.GetText("cascade.mail.text", payload), "");
    // A payload that cannot be read gives an empty list and logs an error, which TakeError then
    // looks for.
    EXPECT_TRUE(provider.GetRewards("not json", true).empty());
    EXPECT_TRUE(TakeError("A cascade compensation that does not read"));
    // Free stage 0 and paid stage 2 still give their rewards; the unknown stage 7 is passed over
    // without spoiling the rest.
    const std::string kept = CascadeCompensationProvider::Data::ToJsonFrom(0, {0, 7}, {2});
    EXPECT_EQ(provider.GetRewards(kept, true).size(), 2u) << "stage 7 no longer exists";
}

TEST_F(CascadeComponentTest, TheBucketReplyAssignsTheGroupsAndMailsOnlyNewerRewards) {
    const Ref<LeagueComponent::Leaderboard> record = Profile->League().GetLeaderboard(LeaderboardType::Cascade);
    EXPECT_FALSE(Cascade().CanReportScore()) << "no bucket yet";
    // Only rewards newer than this mark are mailed, and the mark moves with each one: the first
    // 200 passes 150 and raises it to 200, after which 100 and the other 200 are too old. The
    // order of the list therefore decides which of two equal times is mailed.
    State().RewardsTimestamp = 150;
    LeagueBucketResponse reply;
    reply.League = 0;
    reply.Bucket = 4;
    reply.SeasonBasket = 7;
    reply.Rewards = {{.Place = 0, .Season = 3, .Timestamp = 200, .League = -1},
                     {.Place = 1, .Season = 2, .Timestamp = 100, .League = 0},
                     {.Place = 2, .Season = 4, .Timestamp = 200, .League = 0}};
    Cascade().ApplyLeagueBucket(*record, reply);
    EXPECT_EQ(record->Bucket, 4);
    EXPECT_EQ(Profile->League().GetLeaderboard(LeaderboardType::CascadeSeason)->Bucket, 7);
    EXPECT_TRUE(Cascade().CanReportScore());
    EXPECT_EQ(State().RewardsTimestamp, 200);
    ASSERT_EQ(Mails().size(), 1u) << "100 was mailed before, and the second 200 equals the watermark";
    EXPECT_EQ(Mails()[0]->Header, "mail.cascade.header");
    LeagueComponent::MailRewardProvider::Payload payload;
    Serializer::Read(payload, engine::Json::Parse(Mails()[0]->Rewards[0].Payload));
    EXPECT_EQ(payload.Place, 0);
    EXPECT_EQ(payload.Type, LeaderboardType::Cascade);
}

TEST_F(CascadeComponentTest, AnOldRecordCountsItsPassedStagesAsCollected) {
    // The -1 gives way to each index below Stage, here 0 and 1. Paid is filled alike, as the
    // record says the track was bought.
    State().Free = {-1};
    State().Stage = 2;
    State().Purchased = true;
    Cascade().UpdateVersion("", "1.0");
    EXPECT_EQ(State().Free, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(State().Paid, (std::vector<std::int32_t>{0, 1}));
    // Put back because the first call replaced it; this time the record must stay as it is.
    State().Free = {-1};
    Cascade().UpdateVersion("0.9", "1.0");
    EXPECT_EQ(State().Free, (std::vector<std::int32_t>{-1})) << "only a record from before versions";
}

TEST_F(CascadeComponentTest, TheButtonFillsItsBarWhileARewardWaitsAndTheBadgeLightsForASale) {
    // Neither object is given a component: both work on the event of the current profile.
    CascadeButtonDelegate button;
    CascadeNotification badge;
    Cascade().AddScore(50);
    EXPECT_FLOAT_EQ(button.GetProgressValue(), 0.5f);
    EXPECT_EQ(button.GetProgressText(), "50/100");
    EXPECT_FALSE(badge.IsMet());
    // The total of 300 passes stages 0 and 1, so the active stage stands at 0 of 300; the bar
    // shows the uncollected stage 0 as full instead.
    Cascade().AddScore(250);
    EXPECT_FLOAT_EQ(button.GetProgressValue(), 1.0f);
    EXPECT_EQ(button.GetProgressText(), "100/100") << "the waiting stage 0, whatever the score";
    EXPECT_TRUE(badge.IsMet());
    Cascade().CollectStage(0, false);
    Cascade().CollectStage(1, false);
    EXPECT_FALSE(badge.IsMet());
    // Written into the record, because there is no previous launch here that could earn a sale.
    State().Sale = CascadeComponent::SaleType::Sale1;
    EXPECT_TRUE(badge.IsMet()) << "a sale while nothing waits";
    Cascade().Purchase();
    Cascade().CollectStage(0, true);
    Cascade().CollectStage(1, true);
    EXPECT_FALSE(badge.IsMet()) << "the track is bought";
}

TEST(CascadeUIWeeks, TheSeasonWeekCountsFromItsStart) {
    const int start = 1000;
    const int end = start + 4 * 604800;
    EXPECT_EQ(CascadeUI::SeasonWeeks(start, end), 4);
    // Two days in counts as week 1, and the moment exactly three weeks in still counts as week 3,
    // not 4.
    EXPECT_EQ(CascadeUI::SeasonCurrentWeek(start, end, start + 2 * 86400), 1);
    EXPECT_EQ(CascadeUI::SeasonCurrentWeek(start, end, end - 604800), 3);
}

}
}
