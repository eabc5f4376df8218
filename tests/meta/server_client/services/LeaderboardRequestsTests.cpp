/*
 * Drives leaderboard fetches, league snapshots and score reports against a scripted peer. A test
 * sets Peer.Reply first, makes the call, runs frames until a callback or a recorded request shows
 * up, and then compares rows, saved preferences or the JSON body that was sent. Snapshots go
 * through Preferences, so a test can read what a fetch saved or plant a text for the code to
 * restore. The score tests depend on which frame a score is queued in, so the place of their waits
 * matters as much as the calls.
 */
#include "ServicesTest.h"
#include "engine/reflect/Json.h"
#include "engine/storage/Preferences.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/server_client/services/LeaderboardRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "meta/server_client/services/StatisticsRequests.h"
#include "platform/network/InternetReachability.h"

namespace game {
namespace {

using Leaderboard = LeaderboardRequests::Leaderboard;

class Leaderboards : public ServicesTest {
protected:
    LeaderboardRequests& Boards() const { return Server().Leaderboards(); }

    /// "id:score:place" of each row.
    static std::vector<std::string> Rows(const Leaderboard& leaderboard) {
        // The id is read through Info, so a row without one cannot be listed here. A row of player
        // b with score 50 and place 1 becomes "b:50:1".
        std::vector<std::string> rows;
        for (const auto& entry : leaderboard.Entries) {
            rows.push_back(entry.Info->PlayfabId + ":" + std::to_string(entry.Score) + ":" +
                           std::to_string(entry.Place));
        }
        return rows;
    }

    // Index 14 and bucket 3 come back in the snapshot's name, "Cascade-14-3", so changing them
    // here breaks that expectation.
    Ref<LeagueComponent::Leaderboard> League() const {
        auto league = New<LeagueComponent::Leaderboard>();
        league->Id = LeaderboardType::Cascade;
        league->Index = 14;
        league->Bucket = 3;
        return league;
    }
};

using Lines = std::vector<std::string>;

TEST_F(Leaderboards, AFetchReplacesTheRowsInTheServersOrderAndAFailureKeepsThem) {
    Peer.Reply = Ok(R"({"Records": [{"PlayfabId": "b", "Place": 1, "Score": 50}, {"PlayfabId": "me", "Place": 2,
                        "Score": 40}]})");
    Ref<Leaderboard> answered;
    // The call returns the board before the answer arrives and later fills that same object, which
    // is why the returned reference and the one handed to the callback must be equal.
    const Ref<Leaderboard> board =
        Boards().GetLeaderboard("Weekly", [&](const Ref<Leaderboard>& leaderboard) { answered = leaderboard; }, 10, 3);
    EXPECT_TRUE(board->Entries.empty()) << "the rows of the last fetch come at once";
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(answered); }));
    EXPECT_EQ(answered, board);
    EXPECT_EQ(Rows(*board), (Lines{"b:50:1", "me:40:2"}));
    EXPECT_TRUE(board->Entries[1].IsPlayer());
    EXPECT_FALSE(board->PlayerEntry) << "a plain fetch never sets the player's row";
    const Json body = Json::Parse(BodyOf("leaderboard/get"));
    EXPECT_EQ(body["Id"].AsText(), "Weekly");
    EXPECT_EQ(body["Count"].AsInteger(), 10);
    EXPECT_EQ(body["CountAroundPlayer"].AsInteger(), 3);

    Peer.Reply = ServerError();
    bool failed = false;
    // A failure reaches the callback as an empty reference. The flag turns true on that alone, so
    // an answer with a board would let the wait run out and fail the test.
    Boards().GetLeaderboard("Weekly", [&](const Ref<Leaderboard>& leaderboard) { failed = !leaderboard; }, 10, 3);
    ASSERT_TRUE(RunUntil([&] { return failed; }));
    TakeError("");
    EXPECT_EQ(Rows(*board), (Lines{"b:50:1", "me:40:2"}));
}

TEST_F(Leaderboards, ALeagueFetchSavesItsSnapshotAndTakesThePlayersPlace) {
    Peer.Reply = Ok(R"({"Records": [{"PlayfabId": "a", "Place": 0, "Score": 9}, {"PlayfabId": "me", "Place": 1,
                        "Score": 7}]})");
    const Ref<LeagueComponent::Leaderboard> league = League();
    bool done = false;
    Boards().GetLeaderboard(league, [&](const Ref<Leaderboard>&) { done = true; }, [] {});
    ASSERT_TRUE(RunUntil([&] { return done; }));
    // The player is "me", the second record, and its place 1 is written into the league record
    // that the caller passed in.
    EXPECT_EQ(league->Place, 1);
    const Json snapshot = Json::Parse(Preferences::GetString("LeaderboardSnapshot_Cascade"));
    // Ids and scores are parallel lists in row order: index 0 is a with 9, index 1 is me with 7.
    EXPECT_EQ(snapshot["Ids"], Json::Parse(R"(["a", "me"])"));
    EXPECT_EQ(snapshot["Scores"], Json::Parse("[9, 7]"));
    EXPECT_EQ(snapshot["Name"].AsText(), "Cascade-14-3");
}

TEST_F(Leaderboards, AFailedLeagueFetchAnswersNoneAndThenAsksForAGroupMerge) {
    Peer.Reply = ServerError();
    std::vector<std::string> order;
    Boards().GetLeaderboard(
        League(), [&](const Ref<Leaderboard>& leaderboard) { order.push_back(leaderboard ? "board" : "none"); },
        [&] { order.push_back("merge"); });
    // Both callbacks write to one list, so the comparison below catches a merge that is asked for
    // before the empty answer is given.
    ASSERT_TRUE(RunUntil([&] { return order.size() == 2; }));
    TakeError("");
    EXPECT_EQ(order, (std::vector<std::string>{"none", "merge"}));
}

TEST_F(Leaderboards, OfflineAnEmptyLeagueTableShowsItsSnapshot) {
    // The lists differ in length on purpose. Index 0 gives a:5:0, index 1 is dropped for its empty
    // id, and index 2 has no score but keeps its own place, giving c:0:2.
    Preferences::SetString("LeaderboardSnapshot_Cascade",
                           R"({"Name": "Cascade", "Ids": ["a", "", "c"], "Scores": [5, 4], "Places": [0, 1, 2]})");
    InternetReachability::SetForceOffline(true);
    // No frame runs between this call and the comparison, so the rows must be restored inside the
    // call itself. The offline switch is static and is turned back at once, before a failed check
    // could leave it on for later tests.
    const Ref<Leaderboard> board = Boards().GetLeaderboard(League(), {}, {});
    InternetReachability::SetForceOffline(false);
    EXPECT_EQ(Rows(*board), (Lines{"a:5:0", "c:0:2"})) << "a missing score reads as 0, an empty id is no row";
}

TEST_F(Leaderboards, ASnapshotThatDoesNotReadIsIgnored) {
    // Ids is a number where a list belongs, so the text is valid JSON but no snapshot.
    Preferences::SetString("LeaderboardSnapshot_Maze", R"({"Ids": 3})");
    auto board = New<Leaderboard>();
    Boards().TryRestoreSnapshot(LeaderboardType::Maze, *board);
    EXPECT_TRUE(board->Entries.empty());
}

class Statistics : public ServicesTest {
protected:
    StatisticsRequests& Scores() const { return Server().Statistics(); }
};

TEST_F(Statistics, ScoresOfOneFrameGoInOneReportWithTheNewestOfEach) {
    // No frame runs between the two calls, so Cascade's 1 is replaced by 2 while Maze keeps its 3,
    // and one body carries both.
    Scores().UpdateStatistics({{.Id = "Cascade", .Score = 1}, {.Id = "Maze", .Score = 3}});
    Scores().UpdateStatistics({{.Id = "Cascade", .Score = 2}});
    ASSERT_TRUE(RunUntil([&] { return !Peer.Requests.empty(); }));
    // The extra time lets a second report show itself; without it the check for a single path
    // could pass too early.
    RunFor(0.3f);
    EXPECT_EQ(Paths(), std::vector<std::string>{"leaderboard/report"});
    EXPECT_EQ(Json::Parse(BodyOf("leaderboard/report")),
              Json::Parse(R"({"Scores": [{"Id": "Cascade", "Score": 2}, {"Id": "Maze", "Score": 3}]})"));
}

TEST_F(Statistics, AScoreQueuedDuringAReportGoesRightAfterItWhateverItsOutcome) {
    Peer.Reply = ServerError();
    Scores().UpdateStatistics({{.Id = "Cascade", .Score = 1}});
    // The second score must arrive while the first report is under way. Queued any earlier, it
    // would merge into the first report, as in the test above, and no second request would follow.
    ASSERT_TRUE(RunUntil([&] { return Scores().InProgress; }));
    Scores().UpdateStatistics({{.Id = "Cascade", .Score = 5}});
    ASSERT_TRUE(RunUntil([&] { return Peer.Requests.size() == 2; }));
    RunFor(0.3f);
    TakeError("");
    // The reply is still an error for this request too, so the count staying at 2 covers both
    // failed batches.
    EXPECT_EQ(Json::Parse(Peer.Requests[1].Body), Json::Parse(R"({"Scores": [{"Id": "Cascade", "Score": 5}]})"));
    EXPECT_EQ(Peer.Requests.size(), 2u) << "a failed batch is not sent again";
}

}
}
