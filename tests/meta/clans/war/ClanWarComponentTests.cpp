/*
 * Feeds server answers to the war component and checks the map, the saved state, the mails and the
 * purse that result. Answer builds one small war; tests alter it and hand it straight to DoSync or
 * the Process methods, or serve it as JSON through the loopback peer when the request itself
 * matters. War() gives the live component and Saved() the data it persists. The clock, the
 * player's id and the configs are set before the profile loads, and the clan id after it.
 */
#include "core/services/TimeController.h"
#include "engine/reflect/Serializer.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/clans/war/ClanWarResponse.h"
#include "meta/halloffame/HallOfFameComponent.h"
#include "meta/leagues/LeagueRewardsConfig.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"

#include <algorithm>

namespace game {
namespace {

// The server clock is set to this value, and record times and the season's end are offsets from
// it, so the tests do not depend on the real date.
constexpr std::int32_t Now = 1772445600;

/// A war on a map of two buildings and one boss, for the clan "ours", on a profile whose server is a loopback peer.
class ClanWarComponentTest : public EngineTest {
protected:
    ClanWarComponentTest() {
        Localization::LoadAtOnce();
        Spawn(R"({ "GameManagers": {} })");
        ServerConnectionConfig::OverrideServerUrl(Peer.Address());
        IGetCurrentPlayer::SetPlayfabId("me");
        TimeController::Instance().SetServerTimestamp(Now);
        // Three objects with 2, 2 and 3 places, the last of them the boss's lair. Answer sends the
        // same counts, so change the two together.
        Map = Assets::Parse<ClanWarMapConfig>(R"({ "$type": "ClanWarMapConfig", "View": "Oasis",
            "Objects": [2, 2, 3], "BossCount": 1,
            "ZombieLevels": { "LandscapeNames": ["DryFlats"], "SpawnNames": ["Waves/Crowd"], "SpawnLevels": [0] },
            "PvpLevels": { "LandscapeNames": ["Arena/Flats"], "SpawnNames": ["Arena/Duel"], "SpawnLevels": [0] } })");
        // The server names a war by the last part of this path, "WarMap", so the asset has to be
        // registered before an answer is synced.
        Assets::Add("Tests/WarMap", Map);
        Config->Maps = {Map};
        Config->Attemps = 3;
        Config->AttempsPrice = 20;
        Config->MaxPaidAttemps = 3;
        Config->SeasonRewards = SeasonTable();
        Config->WinRewards = {New<GemsReward>(100)};
        // Each id ties a kind of war mail to the provider that works out its rewards when the mail
        // is opened.
        Mail->RewardProviders = {
            {.Id = "ClanWarCompleted", .Provider = New<ClanWarComponent::ClanWarCompletedMailRewardProvider>()},
            {.Id = "ClanWarSeasonCompleted",
             .Provider = New<ClanWarComponent::ClanWarSeasonCompletedMailRewardProvider>()}};
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Config, Mail});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        // Decides which side of an answer is the player's. It must be one of the two clan ids that
        // Answer uses, or the scores and statuses could not be turned to the right side.
        Profile->Clan().State().Info.Id = "ours";
    }
    // The current profile is global, so it is cleared here to keep the next test from finding this
    // one.
    ~ClanWarComponentTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    /// Place 1 pays 300 gems, places 2-3 pay 200.
    static Ref<LeagueRewardsConfig> SeasonTable() {
        const Ref<LeagueRewardsConfig> table = New<LeagueRewardsConfig>();
        // The last place of each band, in the same order as the amounts in Places: place 2 is past
        // 1 but within 3, so it falls into the second band.
        table->RewardsPlaces = {1, 3};
        table->BaseRewards = {New<GemsReward>()};
        table->RewardsByLeague = {{.Leagues = {{.Places = {300, 200}}}}};
        return table;
    }

    ClanWarComponent& War() const { return Profile->ClanWar(); }
    // Returns the component's own data, not a copy, so a test can write a state here and the
    // component goes on from it. The cast is unchecked and relies on SavedData holding a Model.
    ClanWarComponent::Model& Saved() const { return static_cast<ClanWarComponent::Model&>(*War().SavedData()); }

    /// A war named after the test map between "ours" and "theirs", seen from the side of firstClan.
    static ClanWarResponse Answer(const std::string& firstClan, std::int32_t warId = 7) {
        ClanWarResponse answer;
        ClanWarResponse::Data war;
        war.Id = warId;
        war.Name = "WarMap";
        // Scores, objects and points are all told from the side of this clan. Answer("theirs")
        // therefore gives 100 to "theirs" and leaves 40 for "ours".
        war.ClandId = firstClan;
        war.OpponentClanId = firstClan == "ours" ? "theirs" : "ours";
        war.Score = 100;
        war.OpponentScore = 40;
        // Stamped with the present moment, so no time has passed for the score to grow and the
        // plain numbers can be compared.
        war.ScoreTimestamp = TimeComponent::TimestampWithUtcOffset();
        war.Timestamp = TimeComponent::TimestampWithUtcOffset() + 3600;
        war.Objects = {ClanWarMap::ObjectStatus::My, ClanWarMap::ObjectStatus::Mixed,
                       ClanWarMap::ObjectStatus::Opponent};
        war.PointsCountInObjectById = {2, 2, 3};
        war.PointsForCapture = {10, 20, 0};
        // The time at which each boss returns; 0 lies in the past, so the boss is there to be
        // fought.
        war.Bosses = {0};
        // Not every place is listed: place 1 of object 1 and the whole lair are left out, which
        // the test of unlisted places and the boss test build on.
        war.Points = {{.Id = 0, .ObjectId = 0, .Status = ClanWarMap::ObjectStatus::My, .Player = "me"},
                      {.Id = 1, .ObjectId = 0, .Status = ClanWarMap::ObjectStatus::Opponent, .Player = "rival"},
                      {.Id = 0, .ObjectId = 1, .Status = ClanWarMap::ObjectStatus::Empty}};
        war.Basket = -1;
        answer.Map = war;
        answer.Season = {.Season = 12, .Basket = 3, .StartTime = 0, .EndTime = Now + 86400};
        return answer;
    }

    // Picks the war's mails by the prefix of their header, so that other mail in the box does not
    // disturb the counts.
    std::vector<Ref<MailboxComponent::Mail>> WarMails() const {
        std::vector<Ref<MailboxComponent::Mail>> found;
        for (const Ref<MailboxComponent::Mail>& mail : Profile->Mailbox().Mails()) {
            if (mail->Header.starts_with("clan_war.mail.")) {
                found.push_back(mail);
            }
        }
        return found;
    }

    bool HasClanSeason(std::int32_t season) const {
        const std::vector<HallOfFameComponent::Record>& clans = Profile->HallOfFame().GetRecords().Clans;
        return std::ranges::any_of(clans,
                                   [&](const HallOfFameComponent::Record& record) { return record.Season == season; });
    }

    void Serve(const std::string& body) { Peer.ReplyJson(body); }

    // The result of the wait is dropped, so a wait that ends without an answer is not reported
    // here. The caller has to check the value it waited for.
    void RunUntil(const std::function<bool()>& done) { (void)RunUntilAnswered(Peer, done); }

    engine::LoopbackListener Peer;
    Ref<ClanWarMapConfig> Map;
    Ref<ClanWarConfig> Config = New<ClanWarConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    // Stays null until the constructor body builds it, since the map, the prices and the mail
    // providers have to be in the configs first.
    Ref<PlayerProfile> Profile;
};

TEST_F(ClanWarComponentTest, AnAnswerFromTheOpponentsSideIsTurnedToThePlayersSide) {
    // "theirs" has the 100 points in this answer, so after turning it the player's clan must show
    // the other number, 40.
    War().DoSync(Answer("theirs"), true);
    const ClanWarMap& map = War().Map();
    EXPECT_EQ(map.MyScore, 40);
    EXPECT_EQ(map.OpponentScore, 100);
    EXPECT_EQ(map.OpponentClan, "theirs");
    EXPECT_EQ(map.Points[0].Status, ClanWarMap::ObjectStatus::Opponent);
    EXPECT_EQ(map.Points[1].Status, ClanWarMap::ObjectStatus::My);
    EXPECT_EQ(map.Points[2].Status, ClanWarMap::ObjectStatus::Empty) << "a free place stays free";
    using enum ClanWarMap::ObjectStatus;
    // My and Opponent change places while Mixed reads the same from both sides: {My, Mixed,
    // Opponent} becomes {Opponent, Mixed, My}.
    EXPECT_EQ(map.Objects, (std::vector<ClanWarMap::ObjectStatus>{Opponent, Mixed, My}));

    // The same war with the player's clan named first needs no turning, and the opponent is still
    // "theirs".
    War().DoSync(Answer("ours"), true);
    EXPECT_EQ(War().Map().MyScore, 100);
    EXPECT_EQ(War().Map().OpponentClan, "theirs");
    EXPECT_EQ(War().Map().Objects.front(), My);
    EXPECT_EQ(War().Map().Id, "WarMap");
    EXPECT_EQ(Saved().Id, 7);
}

TEST_F(ClanWarComponentTest, ScoresRunOnAtTheirRatesBetweenAnswers) {
    struct Case {
        float Rate;
        int SecondsAgo;
        int Added;
    };
    // Half a point a second for 10 seconds adds 5. A timestamp ahead of the clock and a negative
    // rate add nothing, and 0.25 * 3 = 0.75 is cut down to 0.
    for (const Case& test : {Case{0.5f, 10, 5}, Case{0.5f, -10, 0}, Case{-2.0f, 10, 0}, Case{0.25f, 3, 0}}) {
        ClanWarResponse answer = Answer("ours");
        answer.Map->ScoreAcc = test.Rate;
        answer.Map->OpponentScoreAcc = test.Rate * 2;
        answer.Map->ScoreTimestamp = TimeComponent::TimestampWithUtcOffset() - test.SecondsAgo;
        War().DoSync(answer, true);
        EXPECT_EQ(War().Map().MyScore, 100 + test.Added) << test.Rate << " for " << test.SecondsAgo << " s";
        // The opponent runs at twice the rate under the same rules. In the last case that is 0.5 *
        // 3 = 1.5, which adds 1 while the player's side still adds 0.
        const int opponentAdded =
            test.Rate > 0 && test.SecondsAgo > 0 ? static_cast<int>(test.Rate * 2 * test.SecondsAgo) : 0;
        EXPECT_EQ(War().Map().OpponentScore, 40 + opponentAdded);
    }
}

TEST_F(ClanWarComponentTest, BossHealthComesFromTheHeroesOnItsLairUnlessItIsRespawning) {
    ClanWarResponse answer = Answer("ours");
    // BossHp holds the share of damage dealt, not the health left. The heroes of both clans add to
    // it, 0.25 + 0.5 = 0.75, and the zombie's 1.0 is left out.
    answer.Map->Points.push_back({.Id = 0, .ObjectId = 2, .Status = ClanWarMap::ObjectStatus::My, .HP = 0.25f});
    answer.Map->Points.push_back({.Id = 1, .ObjectId = 2, .Status = ClanWarMap::ObjectStatus::Opponent, .HP = 0.5f});
    answer.Map->Points.push_back({.Id = 2, .ObjectId = 2, .Status = ClanWarMap::ObjectStatus::Zombie, .HP = 1.0f});
    War().DoSync(answer, true);
    ASSERT_EQ(War().Map().BossHp.size(), 1u);
    EXPECT_FLOAT_EQ(War().Map().BossHp[0], 0.75f) << "a zombie's health is no damage dealt";

    // A level fixed by hand shows whether a sync keeps it. With the return time ten minutes ahead
    // the level has to go back to -1, the mark for one not yet chosen.
    Saved().BossLevels = {12};
    answer.Map->Bosses = {TimeComponent::TimestampWithUtcOffset() + 600};
    War().DoSync(answer, true);
    EXPECT_FLOAT_EQ(War().Map().BossHp[0], 1.0f) << "a boss that is yet to return counts as beaten";
    EXPECT_EQ(Saved().BossLevels, std::vector<std::int32_t>{-1}) << "the respawned boss takes a new level";

    // War 8 differs from the saved war 7, and its boss is not respawning, so here the changed war
    // id alone has to clear the level. An empty list and a -1 both count as cleared.
    Saved().BossLevels = {12};
    War().DoSync(Answer("ours", 8), true);
    EXPECT_TRUE(Saved().BossLevels.empty() || Saved().BossLevels[0] == -1) << "a new war forgets the fixed levels";
}

TEST_F(ClanWarComponentTest, AttemptsAreSpentUpToTheAllowanceAndBoughtDearerEachTime) {
    Profile->Resources().AddGems(1000, "Test");
    EXPECT_EQ(War().RemainAttemps(), 3);
    EXPECT_TRUE(War().BuyAttemp());
    // The field counts attempts spent, so buying one lowers it below zero: 3 - (-1) = 4 remain.
    EXPECT_EQ(Saved().Attemps, -1);
    EXPECT_EQ(War().RemainAttemps(), 4) << "a bought attempt comes on top of the allowance";
    EXPECT_EQ(Profile->Resources().Gems(), 980);
    EXPECT_TRUE(War().BuyAttemp());
    // The price grows by 20 with each purchase: 1000 - 20 - 40 - 60 = 880.
    EXPECT_TRUE(War().BuyAttemp());
    EXPECT_EQ(Profile->Resources().Gems(), 880) << "20, 40 and 60 gems";
    EXPECT_FALSE(War().CanBuyAttemp()) << "three a day at most";
    EXPECT_FALSE(War().BuyAttemp());
    // Six is the daily allowance of 3 plus the 3 bought, so the next attempt to spend must be
    // refused.
    for (int spent = 0; spent < 6; ++spent) {
        EXPECT_TRUE(War().SpendAttemp()) << spent;
    }
    EXPECT_FALSE(War().SpendAttemp());
    EXPECT_EQ(War().RemainAttemps(), 0);

    // A new day resets the spent attempts and the purchases together; otherwise buying would stay
    // blocked after the third.
    War().UpdateActiveDay();
    EXPECT_EQ(War().RemainAttemps(), 3);
    EXPECT_TRUE(War().CanBuyAttemp());
}

TEST_F(ClanWarComponentTest, APlaceTheServerDoesNotListHoldsAZombieAndEndlessZombiesAreMadeAnew) {
    War().DoSync(Answer("ours"), true);
    // The arguments are the place and then the object. Looking up a place the answer left out also
    // stores it, which takes the map from 3 points to 4.
    const ClanWarMap::Point* free = War().GetPoint(1, 1);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->Status, ClanWarMap::ObjectStatus::Zombie);
    EXPECT_EQ(War().Map().Points.size(), 4u) << "the zombie is added to the map";
    EXPECT_EQ(War().GetPoint(1, 0)->Player, "rival");

    // The saved count goes into the seed, so the endless zombies change as they are beaten; the
    // 200 below fits a hundred for each of the two counted.
    Saved().EndlessCount = 2;
    const ClanWarMap::Point endless = War().GetEndlessZombiePoint(3);
    // Index 3 becomes -(3 + 1) = -4. Negative ids cannot clash with the places of an object, and
    // index 0 still gets an id of its own, -1.
    EXPECT_EQ(endless.Id, -4);
    EXPECT_EQ(endless.ObjectId, -1);
    EXPECT_TRUE(endless.IsEndless());
    EXPECT_EQ(endless.Seed, 200 + War().Map().Timestamp - 3);
    // A lookup by the negative id works the zombie out again from the same inputs, so it must
    // arrive at the same seed although nothing was stored.
    EXPECT_EQ(War().GetPoint(-4, -1)->Seed, endless.Seed);
    EXPECT_EQ(War().Map().Points.size(), 4u) << "endless zombies are never stored";
}

TEST_F(ClanWarComponentTest, AFinishedWarIsMailedToThoseWhoFoughtInItAndADrawIsOnlyWonWithPoints) {
    ClanWarResponse answer = Answer("ours");
    ClanWarResponse::Data draw = *answer.Map;
    draw.Score = 0;
    draw.OpponentScore = 0;
    draw.Records = {{.Player = "me", .Win = true, .ObjectId = 0, .Points = 10, .Timestamp = Now - 50},
                    {.Player = "mate", .Win = true, .ObjectId = 1, .Points = 25, .Timestamp = Now - 40}};
    // A copy of the same war in which only "mate" has a record; the missing attack by "me" is the
    // one thing that keeps it from being mailed.
    ClanWarResponse::Data other = draw;
    other.Records = {{.Player = "mate", .Win = true, .Points = 10}};
    answer.Completed = {draw, other};
    answer.Timestamp = Now - 5;
    War().ProcessCompleted(answer);

    const std::vector<Ref<MailboxComponent::Mail>> mails = WarMails();
    ASSERT_EQ(mails.size(), 1u) << "a war without the player's attacks is not mailed";
    // The time of the answer is saved, not the time of any one war in it.
    EXPECT_EQ(Saved().CompletedTimestamp, Now - 5);
    const std::string payload = mails[0]->Rewards.at(0).Payload;
    const engine::Json sent = engine::Json::Parse(payload);
    // The payload carries points summed per player, highest first, so mate's 25 stands before the
    // player's 10. The attack records and map points are emptied before it is sent.
    EXPECT_EQ(sent["Board"].Items().size(), 2u) << "the draw counts as won when it is mailed";
    EXPECT_EQ(sent["Board"].Items()[0]["Score"].AsInteger(), 25);
    EXPECT_TRUE(sent["Records"].Items().empty());
    EXPECT_TRUE(sent["Points"].Items().empty());

    // The provider works from the payload text alone, so it can be tried on results that were
    // never mailed.
    ClanWarComponent::ClanWarCompletedMailRewardProvider provider;
    EXPECT_TRUE(provider.GetRewards(payload, false).empty()) << "but the mail pays nothing for 0:0";
    EXPECT_FALSE(provider.GetLeaderboard("", payload).has_value());
    EXPECT_EQ(provider.GetText("", payload), Localized("clan_war.mail.text"));

    ClanWarResponse::Data won = draw;
    won.Score = 30;
    won.OpponentScore = 10;
    const std::string wonPayload = Serializer::Write(won).Dump();
    EXPECT_EQ(provider.GetRewards(wonPayload, false).size(), 1u);
    EXPECT_EQ(provider.GetText("", wonPayload), Localized("clan_war.mail.text_win"));
    // Only the clan ids are swapped. The 30 now belongs to "theirs" and the player's clan has 10,
    // so no reward may come out.
    won.OpponentClanId = "ours";
    won.ClandId = "theirs";
    EXPECT_TRUE(provider.GetRewards(Serializer::Write(won).Dump(), false).empty())
        << "seen from the other side the same score is a loss";
    // A payload that cannot be read falls back to the neutral text instead of throwing.
    EXPECT_EQ(provider.GetText("", "not json"), Localized("clan_war.mail.text"));
}

TEST_F(ClanWarComponentTest, ASeasonResultIsKeptInTheHallOfFameAndMailedByPlace) {
    ClanWarResponse answer;
    answer.SeasonEndResult =
        ClanWarResponse::ClanWarSeasonEndResult{.Season = 4, .Place = 0, .Score = 900, .Bucket = 2};
    War().ProcessSeasonEndResult(answer);
    std::vector<Ref<MailboxComponent::Mail>> mails = WarMails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]->Header, "clan_war.mail.header_season");
    // The rewards are worked out through the provider in the mail config. Places count from 0, so
    // place 0 is in the first band and pays 300 gems.
    const RewardList rewards = mails[0]->GetRewards(*Mail, false);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Amount(), 300) << "place 0 is the first place";
    EXPECT_TRUE(HasClanSeason(4));

    // A place of -1 means unplaced: the season is still recorded, but the mail count stays at the
    // 1 from before.
    answer.SeasonEndResult =
        ClanWarResponse::ClanWarSeasonEndResult{.Season = 5, .Place = -1, .Score = 10, .Bucket = 2};
    War().ProcessSeasonEndResult(answer);
    EXPECT_EQ(WarMails().size(), 1u) << "without a place only the hall of fame hears of it";
    EXPECT_TRUE(HasClanSeason(5));

    // With a season of -1 the result is ignored, even though place 0 would otherwise have earned a
    // mail.
    answer.SeasonEndResult = ClanWarResponse::ClanWarSeasonEndResult{.Season = -1, .Place = 0};
    War().ProcessSeasonEndResult(answer);
    EXPECT_EQ(WarMails().size(), 1u);
}

TEST_F(ClanWarComponentTest, EnteringAndLeavingAClanResetTheWarButKeepTheAttempts) {
    War().DoSync(Answer("ours"), true);
    // A number other than the starting 0, so that keeping the attempts can be told from resetting
    // them.
    Saved().Attemps = 2;
    EXPECT_FALSE(War().IsSeasonBeforeShardStart());
    War().LeaveClan();
    EXPECT_TRUE(War().Map().Id.empty());
    EXPECT_EQ(War().Season().Season, ClanWarComponent::UnknownSeason);
    EXPECT_FALSE(War().IsSeasonBeforeShardStart()) << "an unknown season is not before the shard's first";
    EXPECT_EQ(Saved().Attemps, 2);
    // Leaving empties the live map, but the id of the last war stays in the saved data.
    EXPECT_EQ(Saved().Id, 7);
    War().EnterClan();
    // Entering stamps the present moment as the time up to which finished wars have been handled.
    EXPECT_EQ(Saved().CompletedTimestamp, TimeComponent::TimestampWithUtcOffset());
    EXPECT_EQ(War().Leaderboard().Basket, -1);
}

TEST_F(ClanWarComponentTest, ASyncReplacesTheMapAndAFailedOneLeavesItAsItWas) {
    War().DoSync(Answer("ours"), true);
    ClanWarResponse answer = Answer("ours");
    answer.Map->Score = 555;
    answer.Map->Basket = 4;
    // The answer goes through the real serializer and back through the component's parsing, so
    // this also covers the field names on the wire.
    Serve(Serializer::Write(answer).Dump());
    int changes = 0;
    War().OnChanged().Add([&] { ++changes; });
    // Empty until the callback runs, which tells "no answer yet" from "answered with a failure".
    // The value_or defaults below are the opposite of what is expected, so a wait that runs out
    // fails the test.
    std::optional<bool> answered;
    War().Sync([&](bool success) { answered = success; });
    RunUntil([&] { return answered.has_value(); });
    ASSERT_TRUE(answered.value_or(false));
    EXPECT_EQ(War().Map().MyScore, 555);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(War().Leaderboard().Season, 12);
    // Comes from the war's own basket, set to 4 above, and not from the season's, which is 3.
    EXPECT_EQ(War().Leaderboard().Basket, 4);
    const std::string body = Peer.Requests.back().Body;
    EXPECT_NE(body.find("\"ReadOnly\":false"), std::string::npos) << body;

    Peer.Reply = "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    // Without this the value from the first sync would end the next wait at once.
    answered.reset();
    War().Sync([&](bool success) { answered = success; });
    RunUntil([&] { return answered.has_value(); });
    EXPECT_FALSE(answered.value_or(true));
    EXPECT_TRUE(TakeError("clanwar/get"));
    EXPECT_EQ(War().Map().MyScore, 555);
}

TEST_F(ClanWarComponentTest, AWonMoveOnAnEndlessZombieCountsItAndNoLoseKillerIsLookedFor) {
    War().DoSync(Answer("ours"), true);
    // The reply is set before the move because the move is answered with a whole war. The player
    // still holds the same place in it, so nobody has pushed the hero off.
    Serve(Serializer::Write(Answer("ours")).Dump());
    bool done = false;
    // This callback carries no result; it only says that the move is over, so the saved count and
    // the request are what get checked.
    War().MoveTo(War().GetEndlessZombiePoint(0), [&] { done = true; }, true, 0.0f);
    RunUntil([&] { return done; });
    EXPECT_EQ(Saved().EndlessCount, 1);
    EXPECT_TRUE(War().LoseKillerId().empty());
    EXPECT_NE(Peer.Requests.back().Head.find("clanwar/moveto"), std::string::npos);
}

TEST_F(ClanWarComponentTest, AHeroPushedOffItsPlaceLearnsWhoTookIt) {
    War().DoSync(Answer("ours"), true);
    ClanWarResponse answer = Answer("ours");
    // Place 0 of object 0 was held by "me" in the first sync. The killer is found by comparing the
    // old holder with the new one, so both syncs are needed.
    answer.Map->Points[0] = {.Id = 0, .ObjectId = 0, .Status = ClanWarMap::ObjectStatus::Opponent, .Player = "raider"};
    War().DoSync(answer, false);
    EXPECT_EQ(War().LoseKillerId(), "raider");
}

}
}
