/*
 * Plays the arena through its endpoints: pvp/info enters a player in a league and returns the
 * board, any rewards due and the moment the season ends; pvp/opponents offers rivals, and
 * pvp/result moves the scores. Tests that need a season to end move the server clock past that
 * moment instead of waiting. Rivals may be other players, bots, or entries seated by an
 * administrator.
 */
#include "ServerFixture.h"

namespace server {

namespace {

using PvpTest = ServerFixture;

TEST_F(PvpTest, AWinMovesBothScoresAndRecordsTheBattle) {
    Player me = Login("arena-me");
    Player rival = Login("arena-rival");
    Json first = PostJson("pvp/info", {{"League", 1}, {"Level", 20}, {"Power", 1000}, {"Timestamp", 0}}, me.Token);
    EXPECT_GT(first["Timestamp"].get<long long>(), _server->Clock().Now());
    // The rival enters the same league, so that he is there to be offered to the first player.
    PostJson("pvp/info", {{"League", 1}, {"Level", 22}, {"Power", 1100}, {"Timestamp", 0}}, rival.Token);

    Json offered = PostJson("pvp/opponents", {{"Power", 1000}, {"Ignore", Json::array()}}, me.Token);
    // Only one other player is in the league, yet three opponents are offered; bots fill in, as
    // the second entry shows.
    ASSERT_EQ(offered["Opponents"].size(), 3u);
    EXPECT_EQ(offered["Opponents"][0]["Id"], rival.Id);
    EXPECT_EQ(offered["Opponents"][0]["Me"]["Win"], 20);
    EXPECT_EQ(offered["Opponents"][0]["Me"]["Lose"], -20);
    EXPECT_TRUE(offered["Opponents"][1]["Id"].get<std::string>().starts_with("bot_"));

    Json after = PostJson("pvp/result", {{"Id", rival.Id}, {"Win", true}, {"PlaceDiff", 0}}, me.Token);
    ASSERT_EQ(after["Members"].size(), 2u);
    EXPECT_EQ(after["Members"][0]["Id"], me.Id);
    // Both began at 1000, and the result moves them by the 20 and -20 that the offer announced:
    // 1020 and 980.
    EXPECT_EQ(after["Members"][0]["Score"], 1020);
    EXPECT_EQ(after["Members"][1]["Score"], 980);
    ASSERT_EQ(after["Records"].size(), 1u);
    EXPECT_EQ(after["Records"][0]["Points"], 20);

    Json ignoring = PostJson("pvp/opponents", {{"Power", 1000}, {"Ignore", {rival.Id}}}, me.Token);
    for (const Json& opponent : ignoring["Opponents"]) {
        EXPECT_NE(opponent["Id"], rival.Id);
    }
}

TEST_F(PvpTest, AFoughtDayAndAFinishedSeasonPayOnce) {
    Player me = Login("arena-days");
    Json start = PostJson("pvp/info", {{"League", 2}, {"Level", 20}, {"Power", 900}, {"Timestamp", 0}}, me.Token);
    PostJson("pvp/result", {{"Id", "bot_1_800_20"}, {"Win", true}, {"PlaceDiff", 0}}, me.Token);
    // A minute past the season's end the fought day is over as well, so the next pvp/info owes
    // both rewards at once.
    PostJson("admin/clock", {{"At", start["Timestamp"].get<long long>() + 60}});

    Json settled = PostJson("pvp/info", {{"League", 3}, {"Level", 21}, {"Power", 950}, {"Timestamp", 0}}, me.Token);
    ASSERT_EQ(settled["Rewards"].size(), 2u);
    EXPECT_TRUE(settled["Rewards"][0]["Daily"].get<bool>());
    EXPECT_EQ(settled["Rewards"][0]["Place"], 1);
    EXPECT_EQ(settled["Rewards"][0]["Points"], 1020);
    EXPECT_FALSE(settled["Rewards"][1]["Daily"].get<bool>());
    // The season is paid for league 2, where it was fought, although this call asks for league 3.
    EXPECT_EQ(settled["Rewards"][1]["Arena"], 2);
    EXPECT_EQ(settled["Rewards"][1]["Board"].size(), 1u);
    // The 1020 points do not carry over; the new season starts at 1000 again.
    EXPECT_EQ(settled["Members"][0]["Score"], 1000);
    EXPECT_GT(settled["Timestamp"].get<long long>(), start["Timestamp"].get<long long>());

    long long newest = settled["Rewards"][1]["Timestamp"].get<long long>();
    // Asking with a Timestamp one past the newest reward brings none of them back.
    Json again =
        PostJson("pvp/info", {{"League", 3}, {"Level", 21}, {"Power", 950}, {"Timestamp", newest + 1}}, me.Token);
    EXPECT_TRUE(again["Rewards"].empty());
}

TEST_F(PvpTest, ARivalIsSeatedOnlyFromThisMachineWithAName) {
    EXPECT_EQ(Post("admin/pvp", {{"PlayerId", ""}}).Status, 400);
    PostJson("admin/pvp", {{"PlayerId", "rival_sly"},
                           {"League", 0},
                           {"Score", 1300},
                           {"Power", 1500},
                           {"Hero", {{"Id", "Ranger"}, {"Levels", {3, 3, 3}}}}});
    Player me = Login("arena-seated");
    Json info = PostJson("pvp/info", {{"League", 0}, {"Level", 20}, {"Power", 1400}, {"Timestamp", 0}}, me.Token);
    ASSERT_EQ(info["Members"].size(), 2u);
    EXPECT_EQ(info["Members"][0]["Id"], "rival_sly");
    // Place counts from 0 here: the seated rival's 1300 leads, and the newcomer with 1000 is
    // second of two.
    EXPECT_EQ(info["Place"], 1);
    Json heroes = PostJson("hero/get", {{"Ids", {"rival_sly"}}}, me.Token);
    ASSERT_EQ(heroes["Heroes"].size(), 1u);
    // The hero was seated without an id; the server adds the rival's own.
    EXPECT_EQ(Json::parse(heroes["Heroes"][0]["Value"].get<std::string>())["PlayfabId"], "rival_sly");
}

}

}
