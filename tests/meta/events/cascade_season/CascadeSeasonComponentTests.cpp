/*
 * Drives a cascade season profile through time and checks that the timed event and the league
 * record of its board stay in step. The event decides which season number is running, while the
 * league record follows that number lazily: it is created, rolled over and mailed only when the
 * league is asked for the board. Tests therefore move the clock first, then trigger the main menu,
 * a refresh or a board lookup, and only then look at the state. The last two tests need no clock:
 * one checks the refusal of a launch list, the other runs the build step against real files in the
 * temporary directory.
 */
#include "core/services/TimeController.h"
#include "engine/reflect/Serializer.h"
#include "meta/events/TimedEventTest.h"
#include "meta/events/cascade_season/CascadeSeasonComponent.h"
#include "meta/events/cascade_season/CascadeSeasonLeaderboardTimeGetter.h"
#include "meta/leagues/LeagueMailRewards.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/server_client/ShardSeasons.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {
namespace {

// Used for both the interval and the duration, so by default a season's end is the next one's
// start. A test that wants a pause between seasons has to raise the interval.
constexpr int SeasonLength = 1000;

/// A current profile whose cascade season board runs on the cascade season event: seasons of 1,000 s, numbered from
/// 10, the running one (10) begun 100 s ago.
class CascadeSeasonTest : public TimedEventTest {
protected:
    CascadeSeasonTest() {
        Season->Enabled = true;
        // Season numbers count on from here by whole intervals since the start time. At Now +
        // 1000, 1,100 s have passed, which is one full interval and gives season 11; at Now + 3000
        // it is 3,100 s and season 13.
        Season->StartNum = 10;
        Season->StartTime = Now - 100;
        Season->Interval = SeasonLength;
        Season->Duration = SeasonLength;
        LeagueConfig::LeaderboardConfig board;
        board.Type = LeaderboardType::CascadeSeason;
        board.Season = New<CascadeSeasonLeaderboardTimeGetter>();
        Leagues->Leaderboards = {board};
        Leagues->MapToStatisticsTypes = {LeaderboardType::CascadeSeason};
        // The configs are filled in before the profile is built from them. The fixture keeps its
        // own references, so a test can still change a setting afterwards and the running
        // component sees it.
        MakeProfile({Leagues, Season, Mail, Wallet});
    }

    CascadeSeasonComponent& Event() const { return Profile->CascadeSeason(); }
    // Not a plain read: looking the board up is also what rolls the record over to the running
    // season and mails the finished one. Calling it after a clock change can alter the mailbox.
    Ref<LeagueComponent::Leaderboard> Record() const {
        return Profile->League().GetLeaderboard(LeaderboardType::CascadeSeason);
    }
    std::vector<Ref<MailboxComponent::Mail>> Mails() const { return Profile->Mailbox().Mails(); }

    /// The season-end payload of a mail; fails the test when the mail carries none.
    static LeagueComponent::RewardProcessor::Payload SeasonEndOf(const MailboxComponent::Mail& mail) {
        LeagueComponent::RewardProcessor::Payload payload;
        EXPECT_EQ(mail.Rewards.size(), 1u);
        // A failed EXPECT does not leave the function, so an empty list has to be caught here
        // before element 0 is read. The caller then gets a default payload and the test is already
        // marked as failed.
        if (mail.Rewards.empty()) {
            return payload;
        }
        EXPECT_EQ(mail.Rewards[0].Id, "LeagueNotProcessed");
        Serializer::Read(payload, engine::Json::Parse(mail.Rewards[0].Payload));
        return payload;
    }

    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<CascadeSeasonConfig> Season = New<CascadeSeasonConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
};

TEST_F(CascadeSeasonTest, TheMainMenuActivatesTheRunningSeasonAndItEndsOnTrustedTime) {
    Profile->BeforeMainMenuLoaded();
    EXPECT_TRUE(Event().IsActive());
    EXPECT_EQ(Event().ActivatedNum(), 10);
    EXPECT_EQ(Event().StartTimestamp(), Now - 100);
    EXPECT_EQ(Event().EndTimestamp(), Now - 100 + SeasonLength);
    EXPECT_TRUE(Event().CanReportScore());
    EXPECT_EQ(Event().RemainTime(), SeasonLength - 100);

    // The shared second of two adjoining seasons belongs to the later one: at this moment 10 is
    // completed and 11 is available. The component still holds 10 as activated until the next main
    // menu, which is why no score can be reported in between.
    SetClock(Event().EndTimestamp());
    EXPECT_EQ(Event().AvailableNum(), 11) << "seasons run back to back";
    EXPECT_TRUE(Event().IsCompleted(10));
    EXPECT_FALSE(Event().IsCompleted(12));
    EXPECT_FALSE(Event().CanReportScore()) << "the activated launch is no longer the running one";

    Profile->BeforeMainMenuLoaded();
    EXPECT_TRUE(Event().IsActive());
    EXPECT_EQ(Event().ActivatedNum(), 11);
    EXPECT_TRUE(Event().CanReportScore());
    EXPECT_FALSE(Event().IsCompleted(11));
    // One second before its end season 11 still counts as running, which pins the boundary from
    // the other side.
    SetClock(Event().EndTimestamp() - 1);
    EXPECT_FALSE(Event().IsCompleted(11));
}

TEST_F(CascadeSeasonTest, WithAGapTheEndSecondStillBelongsToTheSeason) {
    // With 2,000 s between starts and 1,000 s of play, no new season begins at the end second.
    // Completion then comes one second later than in the back-to-back case, at the end plus 1.
    Season->Interval = 2 * SeasonLength;
    Profile->BeforeMainMenuLoaded();
    SetClock(Event().EndTimestamp());
    EXPECT_FALSE(Event().IsCompleted(10));
    SetClock(Event().EndTimestamp() + 1);
    EXPECT_TRUE(Event().IsCompleted(10));
    // Being active is remembered state, not worked out from the clock on each call, so it stays
    // true past the end until a refresh runs.
    EXPECT_TRUE(Event().IsActive()) << "nothing ends until something checks";
    Event().RefreshEventActivity();
    EXPECT_FALSE(Event().IsActive());
}

TEST_F(CascadeSeasonTest, ASwitchedOffSeasonEndsAtTheNextCheckAndNeverStarts) {
    Profile->BeforeMainMenuLoaded();
    ASSERT_TRUE(Event().IsActive());
    // Switched off in the middle of the season, so the refresh has to end it because of the flag
    // and not because time ran out.
    Season->Enabled = false;
    Event().RefreshEventActivity();
    EXPECT_FALSE(Event().IsActive());
    EXPECT_FALSE(Event().CanReportScore());
}

TEST_F(CascadeSeasonTest, AFinishedSeasonIsMailedOnceWithItsBoardAndTheRecordOpensTheRunningSeason) {
    Profile->BeforeMainMenuLoaded();
    // The same object is kept across the rollover, which resets the record in place. The checks at
    // the end of the test read the new season through this reference.
    const Ref<LeagueComponent::Leaderboard> record = Record();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Index, 10);
    EXPECT_TRUE(Mails().empty()) << "a record that never held a season has nothing to mail";

    Profile->League().Increment(LeaderboardType::CascadeSeason, 42);
    // A league is set by hand so that the test can tell what the rollover carries over from what
    // it resets. It must appear in the mail and survive in the record, while the score of 42 must
    // not.
    record->League = 3;
    SetClock(Now + SeasonLength);
    // The first lookup rolls the record from 10 to 11 and sends the mail. The second finds the
    // record already on the running season and must add nothing.
    Profile->League().GetLeaderboard(LeaderboardType::CascadeSeason);
    Profile->League().GetLeaderboard(LeaderboardType::CascadeSeason);

    ASSERT_EQ(Mails().size(), 1u);
    const MailboxComponent::Mail& mail = *Mails()[0];
    EXPECT_EQ(mail.Header, "mail.cascadeseason.header");
    EXPECT_EQ(mail.Text, "mail.cascadeseason.text");
    EXPECT_EQ(mail.Sender, "mail.league.sender");
    EXPECT_EQ(mail.Reciever, "mail.league.reciever");
    const LeagueComponent::RewardProcessor::Payload payload = SeasonEndOf(mail);
    // The name joins the board type and the number of the finished season, not of the one now
    // running.
    EXPECT_EQ(payload.Name, "CascadeSeason-10");
    EXPECT_EQ(payload.Season, 10);
    EXPECT_EQ(payload.League, 3);
    EXPECT_EQ(payload.Type, LeaderboardType::CascadeSeason);

    EXPECT_EQ(record->Index, 11);
    EXPECT_EQ(record->Score, 0);
    EXPECT_EQ(record->Bucket, -1);
    EXPECT_EQ(record->League, 3) << "the cascade season keeps the league";
}

TEST_F(CascadeSeasonTest, SeasonsSkippedWhileAwayGetNoMailAndNoneWithoutTrustedTime) {
    Profile->BeforeMainMenuLoaded();
    ASSERT_TRUE(Record());
    // 3,100 s after the start of season 10 the running season is 13. Seasons 11 and 12 passed
    // without the record ever holding them, so they earn no mail.
    SetClock(Now + 3 * SeasonLength);
    Profile->League().GetLeaderboard(LeaderboardType::CascadeSeason);
    ASSERT_EQ(Mails().size(), 1u);
    EXPECT_EQ(SeasonEndOf(*Mails()[0]).Season, 10) << "only the season the record held";
    EXPECT_EQ(Record()->Index, 13);

    // A server timestamp of 0 means that no trusted time is known. Adding score must still work,
    // but it must neither move the record nor send a mail.
    TimeController::Instance().SetServerTimestamp(0);
    Profile->League().Increment(LeaderboardType::CascadeSeason, 5);
    EXPECT_EQ(Record()->Index, 13) << "no rollover without trusted time";
    EXPECT_EQ(Mails().size(), 1u);
}

TEST_F(CascadeSeasonTest, ASeasonBeforeTheShardsFirstPlayerSeasonIsNotMailed) {
    // The second number is the player's first season on the shard. Season 10 lies before 12, so
    // the record still rolls over to 11 but the mail is left out.
    ShardSeasons::Apply("-1,12");
    Profile->BeforeMainMenuLoaded();
    ASSERT_TRUE(Record());
    SetClock(Now + SeasonLength);
    Profile->League().GetLeaderboard(LeaderboardType::CascadeSeason);
    EXPECT_EQ(Record()->Index, 11);
    EXPECT_TRUE(Mails().empty());
    // This setting lives outside the profile and would outlast the test, so it is put back for the
    // tests that follow.
    ShardSeasons::Apply("-1,0");
}

TEST_F(CascadeSeasonTest, AListOfLaunchesIsRefused) {
    Season->Schedule.Launches = {{.StartDate = Now, .Duration = 100}};
    try {
        Season->CheckContent();
        FAIL() << "a list of launches was taken";
    } catch (const std::exception& error) {
        // The message is compared as well, so that an exception raised for some other reason does
        // not pass for the refusal of the schedule.
        EXPECT_NE(std::string(error.what()).find("CascadeSeason не поддерживает Schedule"), std::string::npos)
            << error.what();
    }
}

TEST_F(CascadeSeasonTest, TheBuildWritesTheSeasonsStartAndLengthIntoTheServersConfigAndKeepsTheRest) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "cascade_season_build";
    std::filesystem::create_directories(root / "content");
    std::filesystem::create_directories(root / "Server/Main/Configs");
    const std::filesystem::path file = root / "Server/Main/Configs/Config.json";
    // The old start and length must be replaced, while the port outside the season object and the
    // extra key inside it show that everything else is kept.
    const std::string before = R"({"Port": 7000, "CascadeSeason": {"StartTime": 1, "Duration": 2, "Keep": true}})";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the build step reads it.
    std::ofstream(file) << before;
    // The data folder is static and shared by the whole process. It is remembered here and
    // restored at the end; the server's config is found next to the folder it points to.
    const std::string folder = CascadeSeasonConfig::DataFolder;
    CascadeSeasonConfig::DataFolder = (root / "content").string();
    Season->OnPreprocessBuild();
    std::ifstream written(file);
    std::stringstream text;
    text << written.rdbuf();
    const Json document = Json::Parse(text.str());
    EXPECT_EQ(document["Port"].AsInteger(), 7000);
    EXPECT_EQ(document["CascadeSeason"]["StartTime"].AsInteger(), Now - 100);
    EXPECT_EQ(document["CascadeSeason"]["Duration"].AsInteger(), SeasonLength);
    EXPECT_TRUE(document["CascadeSeason"]["Keep"].AsBool());

    // Opening the file for writing truncates it, so the season object from the first half is gone
    // and the build step has nothing to fill in.
    std::ofstream(file) << R"({"Port": 7000})";
    EXPECT_ANY_THROW(Season->OnPreprocessBuild()) << "a file without the season object is refused";
    std::filesystem::remove(file);
    EXPECT_ANY_THROW(Season->OnPreprocessBuild()) << "a missing file is refused";
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written";
    CascadeSeasonConfig::DataFolder = folder;
    std::filesystem::remove_all(root);
}

}
}
