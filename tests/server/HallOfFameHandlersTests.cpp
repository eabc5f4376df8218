/*
 * Checks the request for past season winners against boards filled through the admin requests.
 * Each asked item names a board by name, season and bucket, and the reply lists the best player of
 * each board found.
 */
#include "ServerFixture.h"

namespace server {

namespace {

using HallOfFameTest = ServerFixture;

TEST_F(HallOfFameTest, TheBestOfEachAskedSeasonWinsInsideItsBucketOrOnTheWholeBoard) {
    Player me = Login("me");
    PostJson("admin/card", {{"PlayerId", "ace"}, {"Card", {{"Name", "Ace"}, {"Avatar", 2003}}}});
    PostJson("admin/score", {{"Board", "CascadeSeason-3"}, {"PlayerId", "ace"}, {"Score", 90}});
    PostJson("admin/score", {{"Board", "CascadeSeason-3"}, {"PlayerId", "bot_low"}, {"Score", 20}});
    // A bucket's board has the bucket as a second suffix, so season 4 with bucket 2 is looked up
    // here, while season 3 with bucket 0 is read from CascadeSeason-3. There ace wins with 90 over
    // 20.
    PostJson("admin/score", {{"Board", "CascadeSeason-4-2"}, {"PlayerId", "bot_bucket"}, {"Score", 5}});
    Json items = Json::array({{{"Name", "CascadeSeason"}, {"Season", 3}, {"Bucket", 0}},
                              {{"Name", "CascadeSeason"}, {"Season", 4}, {"Bucket", 2}},
                              {{"Name", "CascadeSeason"}, {"Season", 5}, {"Bucket", 0}},
                              {{"Name", "ClanSeasonBasket"}, {"Season", 3}, {"Bucket", 0}}});
    Json reply = PostJson("halloffame/seasonwinners", {{"Items", items}}, me.Token);
    ASSERT_EQ(reply["Players"].size(), 2u) << "season 5 has no board";
    EXPECT_EQ(reply["Players"][0]["Id"], "ace");
    EXPECT_EQ(reply["Players"][0]["Name"], "Ace");
    EXPECT_EQ(reply["Players"][0]["Icon"], 2003);
    EXPECT_EQ(reply["Players"][1]["Id"], "bot_bucket");
    EXPECT_EQ(reply["Players"][1]["Season"], 4);
    EXPECT_EQ(reply["Clans"], Json::array());
    // An item with a season but neither name nor bucket is refused.
    EXPECT_EQ(Post("halloffame/seasonwinners", {{"Items", Json::array({{{"Season", 1}}})}}, me.Token).Status, 400);
}

}

}
