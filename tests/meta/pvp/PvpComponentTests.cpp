/*
 * Tests the arena's component: tickets that come back with time, bots for the first battles,
 * rewards sent by mail, syncing with a server, season windows and their calendar bars, and the
 * handicap by strength. The fixture links one ticket resource to the wallet and the arena, and
 * sends the server's address to a local peer whose answers a test sets beforehand. Many tests
 * write into the saved model directly and then ask the component, so they need no battles or long
 * waits.
 */
#include "core/services/TimeController.h"
#include "engine/reflect/Serializer.h"
#include "engine/render/Sprite.h"
#include "meta/events/CalendarLaunch.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/leagues/LeagueRewardsConfig.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/TimeComponent.h"
#include "meta/pvp/PvpComponent.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"

namespace game {
namespace {

/// An arena of five free tickets, one back an hour, gem rewards by place for days and seasons, on a profile whose
/// server is a loopback peer.
class PvpComponentTest : public EngineTest {
protected:
    PvpComponentTest() {
        Localization::LoadAtOnce();
        // Set before the profile is made and loaded, so that a request from the component goes to
        // the local peer.
        ServerConnectionConfig::OverrideServerUrl(Peer.Address());
        IGetCurrentPlayer::SetPlayfabId("me");
        TimeController::Instance().SetServerTimestamp(1772445600);
        // The same resource object serves as a wallet entry and as the arena's token, so the
        // tickets counted in the wallet are the attempts left.
        Wallet->Resources = {Ticket};
        Config->PvpToken = Ticket;
        Config->FreeAttempts = 5;
        Config->AttemptCooldown = 3600;
        Config->DailyRewards = Table(10);
        Config->SeasonRewards = Table(100);
        Mail->RewardProviders = {{.Id = "Pvp", .Provider = New<PvpComponent::PvpMailRewardProvider>()}};
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Config, Mail, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    ~PvpComponentTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    /// Places 1, 2-3 and 4-10 pay gems from the first amount down.
    static Ref<LeagueRewardsConfig> Table(int first) {
        const Ref<LeagueRewardsConfig> table = New<LeagueRewardsConfig>();
        // Each number is the last place of its range. Table(10) pays 10, 5 and 1 gems for the
        // three ranges, and Table(100) pays 100, 50 and 10.
        table->RewardsPlaces = {1, 3, 10};
        table->BaseRewards = {New<GemsReward>()};
        table->RewardsByLeague = {{.Leagues = {{.Places = {first, first / 2, first / 10}}}}};
        return table;
    }

    PvpComponent& Pvp() const { return Profile->Pvp(); }
    PvpComponent::Model& Saved() const { return static_cast<PvpComponent::Model&>(*Pvp().SavedData()); }
    int Tickets() const { return Profile->Resources().GetResourceCount(Ticket.Get()); }

    void SetTickets(int count) {
        // Takes away all tickets before adding, so the result is the wanted count whatever was
        // there before. The count may exceed the five free ones.
        Profile->Resources().SubstractResource(Ticket.Get(), Tickets(), "Test");
        Profile->Resources().AddResource(Ticket.Get(), count, "Test");
    }

    std::vector<Ref<MailboxComponent::Mail>> PvpMails() const {
        std::vector<Ref<MailboxComponent::Mail>> found;
        for (const Ref<MailboxComponent::Mail>& mail : Profile->Mailbox().Mails()) {
            if (mail->Sender == "mail.pvp.sender") {
                found.push_back(mail);
            }
        }
        return found;
    }

    void Serve(const std::string& body) { Peer.ReplyJson(body); }

    void RunUntil(const std::function<bool()>& done) { RunUntilAnswered(Peer, done); }

    static PvpOpponentsResponse::Opponent Offered(const std::string& id, int power) {
        PvpOpponentsResponse::Opponent opponent;
        opponent.Id = id;
        opponent.Power = power;
        // Whole-number division makes the score a mark of the opponent: powers 900, 1100 and 1500
        // give 1009, 1011 and 1015. The bot test reads from it whom a bot replaced.
        opponent.Score = 1000 + power / 100;
        opponent.Me = {.Win = 20, .Lose = -20};
        return opponent;
    }

    // Declared first and so destroyed last: the peer outlives the profile that talks to it.
    engine::LoopbackListener Peer;
    Ref<MetaResourceConfig> Ticket = New<MetaResourceConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<PvpConfig> Config = New<PvpConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(PvpComponentTest, FreeTicketsComeBackOnePerCooldownAndTheRemainderCarriesOver) {
    struct Case {
        int Tickets;
        int Elapsed;
        int Expected;
        int StartMovedBy;
    };
    // 7300 seconds hold two cooldowns of 3600 and 100 seconds more. Three tickets fill up to 5 and
    // the start stays; one ticket becomes 3 and the start moves by the 7200 used. 3599 seconds are
    // one too few, and 7 tickets, already over the limit, are neither raised nor cut.
    for (const Case& step : {Case{3, 7300, 5, 0}, Case{1, 7300, 3, 7200}, Case{4, 3599, 4, 0}, Case{7, 99999, 7, 0}}) {
        SetTickets(step.Tickets);
        const int start = PvpComponent::CurrentTimestamp() - step.Elapsed;
        Saved().ReplenishStartTimestamp = start;
        EXPECT_EQ(Pvp().GetAttemptsLeft(), step.Expected) << step.Tickets << " tickets, " << step.Elapsed << " s";
        EXPECT_EQ(Saved().ReplenishStartTimestamp, start + step.StartMovedBy);
    }
    SetTickets(1);
    Saved().ReplenishStartTimestamp = PvpComponent::CurrentTimestamp() - 7300;
    EXPECT_EQ(Pvp().GetReplenishRemainTime(), 3500) << "the hundred seconds past the second ticket count on";

    Config->AttemptCooldown = 0;
    SetTickets(1);
    // A start of zero makes the elapsed time huge, so a ticket would surely be due if a zero
    // cooldown were counted as one.
    Saved().ReplenishStartTimestamp = 0;
    EXPECT_EQ(Pvp().GetAttemptsLeft(), 1) << "without a cooldown no ticket ever comes back";
}

TEST_F(PvpComponentTest, StartBotsReplaceTheStrongestOpponentsDuringTheFirstBattles) {
    Config->StartBotBattles = 3;
    Config->StartBotCount = 2;
    // A share of the player's power: with the 1000 passed below, bots get between 500 and 600.
    Config->StartBotPower = MinMax(0.5f, 0.6f);
    std::vector<PvpOpponentsResponse::Opponent> opponents = {Offered("a", 900), Offered("b", 1500), Offered("c", 1100)};
    // No wins are saved yet, so this is below the limit of three. The opponents of 1500 and 1100
    // are replaced, and the one of 900 stays.
    Pvp().ReplaceWithStartBots(opponents, 1000, 40);
    ASSERT_EQ(opponents.size(), 3u);
    EXPECT_EQ(opponents[0].Id, "a");
    EXPECT_EQ(opponents[1].Place, 100);
    EXPECT_EQ(opponents[2].Place, 101);
    EXPECT_EQ(opponents[1].Score, 1015) << "the first bot shows the score of the 1500 opponent it replaced";
    EXPECT_EQ(opponents[2].Score, 1011);
    for (const PvpOpponentsResponse::Opponent& bot : {opponents[1], opponents[2]}) {
        EXPECT_TRUE(bot.Id.starts_with("bot_")) << bot.Id;
        EXPECT_TRUE(bot.Id.ends_with("_startbattles")) << bot.Id;
        EXPECT_GE(bot.Power, 500);
        EXPECT_LE(bot.Power, 600);
        EXPECT_EQ(bot.Me.Win, 20);
    }
    // The ids carry a number counted down from the 40 passed in plus the two bots: 42 for the
    // first and 41 for the second, each followed by the score taken over.
    EXPECT_NE(opponents[1].Id.find("_42_1015_"), std::string::npos) << opponents[1].Id;
    EXPECT_NE(opponents[2].Id.find("_41_1011_"), std::string::npos) << opponents[2].Id;

    std::vector<PvpOpponentsResponse::Opponent> none;
    Pvp().ReplaceWithStartBots(none, 1000, 40);
    EXPECT_TRUE(none.empty()) << "no bots are made from nothing";

    // The limit is exclusive: bots come at 0, 1 and 2 wins, and the third win ends them.
    Saved().Wins = 3;
    std::vector<PvpOpponentsResponse::Opponent> later = {Offered("a", 900), Offered("b", 1500)};
    Pvp().ReplaceWithStartBots(later, 1000, 40);
    EXPECT_EQ(later[1].Id, "b") << "from the third win on the server's opponents stay";
}

TEST_F(PvpComponentTest, AnAnnouncedRewardIsMailedOnceAndClaimedByPlace) {
    PvpResponse::Reward daily{.Arena = 0, .Place = 2, .Timestamp = 1772400000, .Daily = true, .Points = 1040};
    PvpResponse::Reward season = daily;
    season.Daily = false;
    season.Place = 20;
    Pvp().AddReward(daily);
    Pvp().AddReward(season);
    // The first reward once more: it must not add a third mail. The season's reward has the same
    // timestamp, so the time alone cannot decide what is a repeat.
    Pvp().AddReward(daily);
    const std::vector<Ref<MailboxComponent::Mail>> mails = PvpMails();
    ASSERT_EQ(mails.size(), 2u) << "a day and a season of one moment differ by their headers";
    // One past the newest reward's own moment, so that this reward itself lies before the stored
    // mark.
    EXPECT_EQ(Saved().RewardsTimestamp, 1772400001);
    const auto headed = [&](const std::string& header) {
        return *std::ranges::find(mails, header, &MailboxComponent::Mail::Header);
    };
    const Ref<MailboxComponent::Mail> day = headed(PvpComponent::DailyHeader);
    EXPECT_EQ(day->Text, "mail.pvp.text.daily");
    // The reward's time has the UTC offset in it, and the mail's date is stored with the offset
    // taken off.
    EXPECT_EQ(day->Date, 1772400000 - TimeComponent::UtcOffset());
    const RewardList dayRewards = day->GetRewards(*Mail, false);
    ASSERT_EQ(dayRewards.size(), 1u);
    EXPECT_EQ(dayRewards[0]->Amount(), 5) << "place 2 lies in the second range of the daily table";
    const Ref<MailboxComponent::Mail> end = headed(PvpComponent::SeasonHeader);
    EXPECT_EQ(end->Text, "mail.pvp.text_without_reward") << "place 20 lies beyond the season table";
    EXPECT_TRUE(end->GetRewards(*Mail, false).empty());
}

TEST_F(PvpComponentTest, ASyncRebuildsTheGroupAndKeepsTheScoreOfAPlayerOutsideIt) {
    Saved().Score = 1234;
    // The answer is set before the sync starts. The player "me" is not among its members, so the
    // place becomes -1 in spite of the "Place" of 0, and the score of 1234 is kept.
    Serve(R"({"Place": 0, "Timestamp": 1772800000,
              "Members": [{"Id": "p1", "Score": 1300}, {"Id": "p2", "Score": 1100}],
              "Records": [{"Id": "p1", "Points": -20}, {"Id": "p2", "Points": 21}],
              "Rewards": [{"Arena": 0, "Place": 1, "Timestamp": 1772600000, "Daily": true, "Points": 1300,
                           "Players": 0, "Board": []}]})");
    // Empty until the callback runs, so waiting for an answer is kept apart from an answer that
    // failed.
    std::optional<bool> answered;
    Pvp().SyncWithServer([&](bool success) { answered = success; });
    RunUntil([&] { return answered.has_value(); });
    ASSERT_TRUE(answered.value_or(false));
    EXPECT_EQ(Saved().Timestamp, 1772800000);
    EXPECT_EQ(Saved().Place, -1);
    EXPECT_EQ(Saved().Score, 1234);
    ASSERT_EQ(Pvp().GetLeaderboard().size(), 2u);
    // Leaderboard places count from zero, so the second member has place 1.
    EXPECT_EQ(Pvp().GetLeaderboard()[1].Place, 1);
    EXPECT_EQ(Pvp().GetLeaderboard()[0].Rewards.size(), 1u) << "the season table's first place";
    ASSERT_EQ(Pvp().Records().size(), 2u);
    // The answer lists p1 before p2, and the component turns that order round.
    EXPECT_EQ(Pvp().Records()[0].Id, "p2") << "newest first";
    EXPECT_EQ(PvpMails().size(), 1u);
    EXPECT_EQ(Saved().RewardsTimestamp, 1772600001);
    // The request carries the timestamp saved before the sync, which was still 0, and not the one
    // the answer brought.
    EXPECT_NE(Peer.Requests.at(0).Body.find(R"("Timestamp":0)"), std::string::npos) << Peer.Requests[0].Body;
}

TEST_F(PvpComponentTest, SeasonsAreWindowsEndingOnTheAnnouncedEnd) {
    Config->CalendarSeasonDuration = 1000;
    Saved().Timestamp = 50000;
    // Index 0 begins at the announced end. One second earlier must give -1, but whole-number
    // division of -1 by 1000 gives 0 in C++, so the index has to be rounded down.
    EXPECT_EQ(Pvp().SeasonIndexAt(49999), -1);
    EXPECT_EQ(Pvp().StartTimestampAt(49999), 49000);
    EXPECT_EQ(Pvp().EndTimestampAt(49999), 50000);
    EXPECT_EQ(Pvp().NumAt(50000), 0);
    // A moment that is itself a start counts as the next start; one second later the answer moves
    // on by a whole season.
    EXPECT_EQ(Pvp().NextStartTimestampAfter(50000), 50000);
    EXPECT_EQ(Pvp().NextStartTimestampAfter(50001), 51000);
}

/// The icon a feature's configuration names.
class HeldIcon final : public FeatureConfig::IGetIcon {
public:
    explicit HeldIcon(Ref<Sprite> icon) : Icon(std::move(icon)) {}
    Ref<Sprite> GetIcon() const override { return Icon; }
    Ref<Sprite> Icon;
};

/// Counts the times the calendar opened the arena.
class CountedOpen final : public ICalendarOpen {
public:
    void Open() override { ++Opened; }
    int Opened = 0;
};

TEST_F(PvpComponentTest, EachSeasonIsAnArenaBarOfTheCalendarAndOnlyTheRunningOneOpens) {
    const Ref<Sprite> featureIcon = New<Sprite>(std::string(R"(<svg width="1" height="1"/>)"));
    const Ref<CountedOpen> open = New<CountedOpen>();
    Config->Feature = New<FeatureConfig>();
    Config->Feature->Icon = New<HeldIcon>(featureIcon);
    Config->ShowInCalendar = true;
    Config->CalendarCaption = "pvp.calendar.caption";
    Config->CalendarTooltip = "pvp.calendar.tooltip";
    Config->CalendarOpen = open;
    Config->CalendarSeasonDuration = 86400;
    const int now = TimeComponent::TimestampWithUtcOffset();
    Saved().Timestamp = now + 3600;
    std::vector<Ref<CalendarLaunch>> bars;
    // The running season ends at now + 3600 and the next at now + 90000, which is also the end of
    // the range asked for. The third season starts just there and gives no bar.
    Pvp().CollectLaunches(now - 3600, now + 86400 + 3600, bars);

    ASSERT_EQ(bars.size(), 2u);
    for (const Ref<CalendarLaunch>& bar : bars) {
        EXPECT_EQ(bar->RowId, "Pvp");
        EXPECT_EQ(bar->Group, CalendarGroup::Pvp);
        EXPECT_EQ(bar->Caption, "Arena season");
        EXPECT_EQ(bar->Tooltip, "Fight other players' heroes; the season pays by your place.");
        EXPECT_EQ(bar->Icon, featureIcon) << "without an icon of the calendar's own";
    }
    EXPECT_EQ(bars[0]->End, now + 3600);
    EXPECT_EQ(bars[1]->Start, now + 3600);
    // Stops here if the function is empty, since calling an empty std::function below would throw.
    ASSERT_TRUE(bars[0]->Open) << "the running season";
    EXPECT_FALSE(bars[1]->Open) << "the next one";
    bars[0]->Open();
    EXPECT_EQ(open->Opened, 1);

    Config->CalendarIcon = New<Sprite>(std::string(R"(<svg width="2" height="2"/>)"));
    bars.clear();
    // This range ends where the next season starts, so only the running one is found. The list was
    // cleared first, so its size counts this call alone.
    Pvp().CollectLaunches(now - 3600, now + 3600, bars);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->Icon, Config->CalendarIcon);
}

TEST_F(PvpComponentTest, HandicapBracketsAreSortedAtBuildAndTheFirstServesWithoutAnOpponent) {
    Config->PowerHandicap = {{.LevelsDiff = 10, .DamageMultiplierToMe = 0.5f},
                             {.LevelsDiff = 2, .DamageMultiplierToMe = 0.9f},
                             {.LevelsDiff = 5, .DamageMultiplierToMe = 0.7f}};
    // Puts the brackets in rising order of LevelsDiff, from 10, 2, 5 to 2, 5, 10. Without it, the
    // first bracket would be the one for 10 levels with a multiplier of 0.5, not the mildest.
    Config->OnPreprocessBuild();
    ASSERT_EQ(Config->PowerHandicap.size(), 3u);
    EXPECT_EQ(Config->PowerHandicap[0].LevelsDiff, 2);
    EXPECT_EQ(Config->PowerHandicap[2].LevelsDiff, 10);
    EXPECT_FLOAT_EQ(Pvp().GetPowerHandicap(std::nullopt).DamageMultiplierToMe, 0.9f);
    EXPECT_FLOAT_EQ(Pvp().GetPowerHandicap(1000000.0f).DamageMultiplierToMe, 0.9f) << "a weaker player";
}

TEST_F(PvpComponentTest, ADayChangeForgetsTheDefeatedOpponents) {
    Saved().DefeatedOpponents = {"p1", "p2"};
    // Called on the arena's component directly, so the test needs no move of the clock to bring
    // about a new day.
    Pvp().UpdateActiveDay();
    EXPECT_TRUE(Pvp().DefeatedOpponents().empty());
}

}
}
