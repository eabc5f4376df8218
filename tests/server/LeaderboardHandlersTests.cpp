#include "ServerFixture.h"

#include "server/SeasonClockFile.h"

namespace server {

namespace {

using LeaderboardTest = ServerFixture;

TEST_F(LeaderboardTest, RanksByScoreFromPlaceZero) {
    std::vector<Player> players;
    for (int index = 0; index < 5; ++index) {
        players.push_back(Login("player-" + std::to_string(index)));
        PostJson("leaderboard/report", {{"Scores", {{{"Id", "Cascade"}, {"Score", 10 * (index + 1)}}}}},
                 players.back().Token);
    }
    Json top = PostJson("leaderboard/get", {{"Id", "Cascade"}, {"From", 0}, {"Count", 2}, {"CountAroundPlayer", -1}},
                        players[0].Token);
    ASSERT_EQ(top["Records"].size(), 2u);
    EXPECT_EQ(top["Records"][0]["PlayfabId"], players[4].Id);
    EXPECT_EQ(top["Records"][0]["Place"], 0);
    EXPECT_EQ(top["Records"][1]["Score"], 40);
    EXPECT_GT(top["EndTimestamp"].get<long long>(), _server->Clock().Now());

    Json own = PostJson("leaderboard/get", {{"Id", "Cascade"}, {"Count", -1}}, players[0].Token);
    ASSERT_EQ(own["Records"].size(), 1u);
    EXPECT_EQ(own["Records"][0]["Place"], 4);

    // A season's final board asks for the own row with rows around it: the window is cut at the board's ends.
    const auto placesAround = [&](const Player& player, int rows) {
        Json reply =
            PostJson("leaderboard/get", {{"Id", "Cascade"}, {"Count", -1}, {"CountAroundPlayer", rows}}, player.Token);
        Json places = Json::array();
        for (const Json& row : reply["Records"]) {
            places.push_back(row["Place"]);
        }
        return places;
    };
    EXPECT_EQ(placesAround(players[2], 1), Json::array({1, 2, 3}));
    EXPECT_EQ(placesAround(players[4], 4), Json::array({0, 1, 2, 3, 4}));
    EXPECT_EQ(placesAround(players[0], 1), Json::array({3, 4}));

    Json around =
        PostJson("leaderboard/get", {{"Id", "Cascade"}, {"Count", 1}, {"CountAroundPlayer", 1}}, players[2].Token);
    Json places = Json::array();
    for (const Json& row : around["Records"]) {
        places.push_back(row["Place"]);
    }
    EXPECT_EQ(places, Json::array({0, 1, 2, 3}));
}

TEST_F(LeaderboardTest, AnAdministratorPutsRivalsOnABoard) {
    Player player = Login("ranked");
    PostJson("leaderboard/report", {{"Scores", {{{"Id", "Cascade"}, {"Score", 50}}}}}, player.Token);
    PostJson("admin/score", {{"Board", "Cascade"}, {"PlayerId", "bot_ahead"}, {"Score", 80}});
    PostJson("admin/score", {{"Board", "Cascade"}, {"PlayerId", "bot_behind"}, {"Score", 20}});

    Json board = PostJson("leaderboard/get", {{"Id", "Cascade"}, {"From", 0}, {"Count", 5}}, player.Token);
    ASSERT_EQ(board["Records"].size(), 3u);
    EXPECT_EQ(board["Records"][0]["PlayfabId"], "bot_ahead");
    EXPECT_EQ(board["Records"][1]["PlayfabId"], player.Id);
    EXPECT_EQ(board["Records"][2]["PlayfabId"], "bot_behind");
    EXPECT_EQ(Post("admin/score", {{"Board", "Cascade"}, {"PlayerId", ""}, {"Score", 1}}).Status, 400);
}

TEST_F(LeaderboardTest, GroupsALeagueInBucketsOfFifty) {
    Json first;
    Json last;
    for (int index = 0; index <= LeaderboardHandlers::GroupSize; ++index) {
        Player player = Login("leaguer-" + std::to_string(index));
        Json reply = PostJson("league/bucket", {{"Name", "Survival"}, {"League", 2}, {"Season", 7}}, player.Token);
        (index == 0 ? first : last) = reply;
        if (index == 0) {
            EXPECT_EQ(PostJson("league/bucket", {{"Name", "Survival"}, {"League", 2}, {"Season", 7}}, player.Token),
                      reply);
        }
    }
    EXPECT_EQ(first["Bucket"], 0);
    EXPECT_EQ(first["League"], 2);
    EXPECT_EQ(first["SeasonBasket"], -1);
    EXPECT_EQ(last["Bucket"], 1);
}

/// The game counts seasons from -1 and leagues in 32 bits; anything beyond is refused before it joins a group.
TEST_F(LeaderboardTest, AskingForAGroupBeyondTheGamesSeasonsOrLeaguesIsRefused) {
    Player player = Login("stray");
    const Json asks[] = {{{"Name", "Survival"}, {"League", 2}, {"Season", LeaderboardHandlers::MostSeason + 1}},
                         {{"Name", "Survival"}, {"League", 2}, {"Season", -2}},
                         {{"Name", "Survival"}, {"League", 1LL << 40}, {"Season", 7}}};
    for (const Json& ask : asks) {
        EXPECT_EQ(Post("league/bucket", ask, player.Token).Status, 400) << ask.dump();
    }
    EXPECT_EQ(PostJson("league/bucket", {{"Name", "Survival"}, {"League", 2}, {"Season", -1}}, player.Token)["Bucket"],
              0);
}

}

TEST_F(LeaderboardTest, TheCascadeAskNamesTheGroupOfTheSeasonOverEveryLeague) {
    Json first;
    Json last;
    for (int index = 0; index <= LeaderboardHandlers::GroupSize; ++index) {
        Player player = Login("cascader-" + std::to_string(index));
        // The cascade event's first season, which has begun on the server's clock whatever the date.
        const Json ask = {{"Name", "Cascade"}, {"League", 1 + index % 2}, {"Season", 1}, {"Timestamp", 0}};
        Json reply = PostJson("league/bucket", ask, player.Token);
        EXPECT_EQ(reply["Bucket"], 0);
        (index == 0 ? first : last) = reply;
        if (index == 0) {
            EXPECT_EQ(PostJson("league/bucket", ask, player.Token)["SeasonBasket"], 0);
        }
    }
    EXPECT_EQ(first["SeasonBasket"], 0);
    EXPECT_EQ(last["SeasonBasket"], 1);
}

/// The server's clock set to a moment: the cascade event's board and its seasons, counted by the game's own clock.
class HeldSeasonTest : public ServerFixture {
protected:
    void SetNow(long long moment) { _server->Clock().SetOffset(_server->Clock().Offset() + moment - Now()); }
    long long Now() { return _server->Clock().Now(); }
    /// The start of the clock's season at that offset from its first.
    static long long StartOf(const SeasonClockFile& clock, long long seasons) {
        return clock.StartTime + seasons * clock.Interval;
    }

    const SeasonClockFile _cascade =
        SeasonClockFile::Read(SeasonClockFile::Locate(SeasonClockFile::CascadeEventFile)).value();
};

TEST_F(HeldSeasonTest, ASeasonAheadOfTheServersClockClosesNoRunningGroup) {
    SetNow(StartOf(_cascade, 3) + _cascade.Interval / 2);
    const long long running = _cascade.SeasonAt(Now());
    Player player = Login("ahead");
    const auto ask = [&](long long season) {
        return Post("league/bucket", {{"Name", "Cascade"}, {"League", 1}, {"Season", season}, {"Timestamp", 0}},
                    player.Token);
    };
    ASSERT_EQ(ask(running).Status, 200);
    const std::string board = "Cascade-" + std::to_string(running) + "-0";
    PostJson("leaderboard/report", {{"Scores", {{{"Id", board}, {"Score", 40}}}}}, player.Token);
    PostJson("admin/score", {{"Board", board}, {"PlayerId", "rival"}, {"Score", 30}});

    for (long long ahead : {running + 1, running + 3, LeaderboardHandlers::MostSeason}) {
        EXPECT_EQ(ask(ahead).Status, 400) << ahead;
    }
    // A moment before the next season's start and its grace the season is still ahead, and the group still runs.
    SetNow(StartOf(_cascade, 4) - LeaderboardHandlers::ClockGrace - 60);
    EXPECT_EQ(ask(running + 1).Status, 400);
    EXPECT_EQ(ask(running).BodyJson()["Rewards"], Json::array());
    PostJson("admin/score", {{"Board", board}, {"PlayerId", "rival"}, {"Score", 50}});

    // The season that has come closes the group with the place the rival's late score left the player.
    SetNow(StartOf(_cascade, 4));
    Json come = PostJson("league/bucket", {{"Name", "Cascade"}, {"League", 1}, {"Season", running + 1}}, player.Token);
    ASSERT_EQ(come["Rewards"].size(), 1u);
    EXPECT_EQ(come["Rewards"][0]["Season"], running);
    EXPECT_EQ(come["Rewards"][0]["Place"], 1);
}

/// The game keeps a device clock that runs up to an hour fast as its trusted clock, so it may turn the season that
/// much before the server's: such a game is answered whole.
TEST_F(HeldSeasonTest, AGameWhoseClockRunsFastGetsTheNewSeasonsAnswer) {
    SetNow(StartOf(_cascade, 5) + _cascade.Interval / 3);
    const long long running = _cascade.SeasonAt(Now());
    Player player = Login("early");
    PostJson("league/bucket", {{"Name", "Cascade"}, {"League", 0}, {"Season", running}}, player.Token);
    PostJson("leaderboard/report", {{"Scores", {{{"Id", "Cascade-" + std::to_string(running) + "-0"}, {"Score", 9}}}}},
             player.Token);

    const long long fastDeviceClock = 50 * 60;
    SetNow(StartOf(_cascade, 6) - fastDeviceClock);
    Json early = PostJson("league/bucket", {{"Name", "Cascade"}, {"League", 0}, {"Season", running + 1}}, player.Token);
    EXPECT_EQ(early["Bucket"], 0);
    EXPECT_GE(early["SeasonBasket"].get<long long>(), 0);
    ASSERT_EQ(early["Rewards"].size(), 1u);
    EXPECT_EQ(early["Rewards"][0]["Season"], running);
}

/// The long season's board is held to its own clock; a board whose seasons the server does not count takes the game's.
TEST_F(HeldSeasonTest, OnlyBoardsWithAClockAreHeldToIt) {
    const SeasonClockFile season =
        SeasonClockFile::Read(SeasonClockFile::Locate(SeasonClockFile::CascadeSeasonFile)).value();
    SetNow(StartOf(season, 2) + season.Interval / 2);
    Player player = Login("boards");
    const long long nextSeason = season.SeasonAt(Now()) + 1;
    EXPECT_EQ(
        Post("league/bucket", {{"Name", "CascadeSeason"}, {"League", 0}, {"Season", nextSeason}}, player.Token).Status,
        400);

    PostJson("league/bucket", {{"Name", "Survival"}, {"League", 2}, {"Season", 7}}, player.Token);
    PostJson("leaderboard/report", {{"Scores", {{{"Id", "Survival-7-0"}, {"Score", 5}}}}}, player.Token);
    Json later = PostJson("league/bucket", {{"Name", "Survival"}, {"League", 2}, {"Season", 900}}, player.Token);
    ASSERT_EQ(later["Rewards"].size(), 1u);
    EXPECT_EQ(later["Rewards"][0]["Season"], 7);
}

TEST(SeasonClockFileTest, NamesTheSeasonThatRunsAsTheGameDoes) {
    const SeasonClockFile season =
        SeasonClockFile::FromJson({{"StartNum", 5}, {"StartTime", 1000000}, {"Interval", 604800}});
    struct Case {
        long long Time;
        long long Season;
    };
    for (const Case& test : {Case{0, 5}, Case{999999, 5}, Case{1000000, 5}, Case{1604799, 5}, Case{1604800, 6},
                             Case{1000000 + 10 * 604800, 15}}) {
        EXPECT_EQ(season.SeasonAt(test.Time), test.Season) << test.Time;
    }
    const SeasonClockFile once = SeasonClockFile::FromJson({{"StartNum", 2}, {"StartTime", 10}, {"Interval", 0}});
    EXPECT_EQ(once.SeasonAt(10), 2);
    EXPECT_EQ(once.SeasonAt(99999), 2);
    EXPECT_THROW(SeasonClockFile::FromJson({{"StartNum", 0}, {"StartTime", "soon"}, {"Interval", 1}}), BadRequest);
    // An event run by a list of launches numbers its seasons by the list: the server takes no clock from it.
    const Json launched = {{"StartNum", 1},
                           {"StartTime", 10},
                           {"Interval", 100},
                           {"Schedule", {{"Launches", {{{"StartDate", 50}, {"Duration", 20}}}}}}};
    EXPECT_THROW(SeasonClockFile::FromJson(launched), BadRequest);
    EXPECT_NO_THROW(SeasonClockFile::FromJson(
        {{"StartNum", 1}, {"StartTime", 10}, {"Interval", 100}, {"Schedule", {{"Launches", Json::array()}}}}));
    for (const char* file : {SeasonClockFile::CascadeEventFile, SeasonClockFile::CascadeSeasonFile}) {
        EXPECT_TRUE(SeasonClockFile::Read(SeasonClockFile::Locate(file)).has_value()) << file;
    }
}

}
