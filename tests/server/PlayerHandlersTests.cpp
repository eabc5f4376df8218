/*
 * Publishes player cards with player/update and reads them back through player/get and hero/get,
 * to pin down which fields the server fills in itself and which it takes from the upload. Suspect
 * flags reach a player from admin/ban or from the Ban field of his own upload, and show on the
 * card as Cheater. Cards can also be seated by an administrator for ids that never logged in.
 */
#include "ServerFixture.h"

namespace server {

namespace {

using PlayerTest = ServerFixture;

TEST_F(PlayerTest, GivesACardForEveryIdAsked) {
    Player ann = Login("ann");
    // The upload claims another id, 999 likes and a clan. The checks below show that these three
    // come from the server, while the name and statistics are taken as sent.
    Json info = {{"PlayfabId", "SOMEONE-ELSE"},
                 {"Name", "Ann"},
                 {"Avatar", 2003},
                 {"Likes", 999},
                 {"Clan", {{"Id", "C1"}, {"Name", "Crows"}, {"Icon", 4}}},
                 {"Statistics", {{"Power", 1200}, {"Level", 7}}}};
    PostJson("player/update", {{"ClanId", "C1"}, {"Info", info}, {"HeroInfo", R"({"Id":"Ranger","Rank":2})"}},
             ann.Token);
    // One real player, one unknown id and one bot id: each gets a card, in the order asked, so the
    // indexes below match this list.
    Json players = PostJson("player/get", {{"Ids", {ann.Id, "NOBODY", "bot_12_500"}}}, ann.Token)["Players"];
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0]["PlayfabId"], ann.Id);
    EXPECT_EQ(players[0]["Name"], "Ann");
    EXPECT_EQ(players[0]["Likes"], 0);
    // Ann is in no clan on this server, so her card names none, whatever she published.
    EXPECT_EQ(players[0]["Clan"]["Name"], "");
    EXPECT_EQ(players[0]["Statistics"]["Power"], 1200);
    EXPECT_EQ(players[1]["PlayfabId"], "NOBODY");
    EXPECT_EQ(players[2]["PlayfabId"], "bot_12_500");
    Json heroes = PostJson("hero/get", {{"Ids", {ann.Id, "NOBODY"}}}, ann.Token)["Heroes"];
    // Unlike player/get, hero/get leaves out an id with no stored hero: two are asked for and one
    // comes back.
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0]["Key"], ann.Id);
    EXPECT_EQ(Json::parse(heroes[0]["Value"].get<std::string>())["PlayfabId"], ann.Id);
}

TEST_F(PlayerTest, KeepsOnlyWhatParsesOfAPublishedCard) {
    Player bob = Login("bob");
    // A good card and hero go first, so that the broken ones after them have something to replace
    // or fail to replace.
    PostJson("player/update", {{"Info", {{"Name", "Bob"}}}, {"HeroInfo", R"({"Id":"Tank"})"}}, bob.Token);
    // A field of the wrong type falls back to its default without spoiling its neighbours: Level
    // "x" becomes 0 while Power stays 5. The name becomes empty and does not stay "Bob".
    Json wrong = {{"Name", 12}, {"Avatar", "big"}, {"Clan", "none"}, {"Statistics", {{"Level", "x"}, {"Power", 5}}}};
    PostJson("player/update", {{"Info", wrong}, {"HeroInfo", "{not json"}}, bob.Token);
    Json card = PostJson("player/get", {{"Ids", {bob.Id}}}, bob.Token)["Players"][0];
    EXPECT_EQ(card["Name"], "");
    EXPECT_EQ(card["Avatar"], 0);
    EXPECT_EQ(card["Statistics"]["Level"], 0);
    EXPECT_EQ(card["Statistics"]["Power"], 5);
    // A hero that does not parse is dropped and the stored one stays, so the Tank survives "{not
    // json".
    Json hero =
        Json::parse(PostJson("hero/get", {{"Ids", {bob.Id}}}, bob.Token)["Heroes"][0]["Value"].get<std::string>());
    EXPECT_EQ(hero["Id"], "Tank");
}

TEST_F(PlayerTest, LikesCountAndTheUpdateReportsThem) {
    Player ann = Login("ann");
    Player bob = Login("bob");
    EXPECT_EQ(PostJson("friends/like", {{"Id", bob.Id}, {"Count", 3}}, ann.Token)["Likes"], 3);
    EXPECT_EQ(PostJson("player/update", {{"Info", {{"Name", "Bob"}}}}, bob.Token)["Likes"], 3);
}

TEST_F(PlayerTest, ACardSaysSoWhenTheServerHoldsSuspectFlagsForItsPlayer) {
    Player ann = Login("ann");
    Player bob = Login("bob");
    PostJson("player/update", {{"Info", {{"Name", "Ann"}, {"Likes", 4}}}}, ann.Token);
    // Bob calls himself a cheater in his own card; only flags the server holds count, so his card
    // shows nothing.
    PostJson("player/update", {{"Info", {{"Name", "Bob"}, {"Cheater", true}}}}, bob.Token);
    PostJson("admin/ban", {{"PlayerId", ann.Id}, {"Ban", "speed"}});

    Json players = PostJson("player/get", {{"Ids", {ann.Id, bob.Id, "NOBODY"}}}, bob.Token)["Players"];
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0]["Cheater"], true);
    EXPECT_EQ(players[0]["Name"], "Ann");
    // The key is absent, not false, for a player without flags.
    EXPECT_FALSE(players[1].contains("Cheater"));
    EXPECT_FALSE(players[2].contains("Cheater"));
    EXPECT_EQ(Post("admin/ban", {{"PlayerId", "NOBODY"}, {"Ban", "speed"}}).Status, 400);
}

TEST_F(PlayerTest, AnUploadAddsTheFlagsItReportsAndNeverClearsThoseHeld) {
    Player ann = Login("ann");
    PostJson("admin/ban", {{"PlayerId", ann.Id}, {"Ban", "speed"}});
    // "speed" is already held, so only "time" is added, after it, and nothing is listed twice.
    EXPECT_EQ(PostJson("player/update", {{"Info", Json::object()}, {"Ban", "time,speed"}}, ann.Token)["Ban"],
              "speed,time");
    EXPECT_EQ(PostJson("player/update", {{"Info", Json::object()}, {"Ban", ""}}, ann.Token)["Ban"], "speed,time");
    // An empty Ban from the administrator clears the flags, whereas the same value in the upload
    // just above left them alone.
    PostJson("admin/ban", {{"PlayerId", ann.Id}, {"Ban", ""}});
    EXPECT_EQ(PostJson("player/update", {{"Info", Json::object()}}, ann.Token)["Ban"], "");
}

TEST_F(PlayerTest, AnAdministratorSeatsARivalsCardThatNoDeviceLogsInAs) {
    Player ann = Login("ann");
    Json seated = PostJson("admin/card", {{"PlayerId", "rival_sly"}, {"Card", {{"Name", "Sly"}, {"Avatar", "big"}}}});
    EXPECT_EQ(seated["Avatar"], 0);
    PostJson("admin/ban", {{"PlayerId", "rival_sly"}, {"Ban", "speed"}});

    Json card = PostJson("player/get", {{"Ids", {"rival_sly"}}}, ann.Token)["Players"][0];
    EXPECT_EQ(card["Name"], "Sly");
    EXPECT_EQ(card["Cheater"], true);
    EXPECT_NE(Login("rival_sly").Id, "rival_sly") << "a device named after the rival gets a player of its own";
    // The lookup finds only the account that the login above created, not the seated card.
    Json found = PostJson("auth/lookup", {{"DeviceId", "rival_sly"}})["Accounts"];
    EXPECT_EQ(found.size(), 1u);
    EXPECT_NE(found[0]["PlayerId"], "rival_sly");
    EXPECT_EQ(Post("auth/swapdevice", {{"DeviceId", "rival_sly"}, {"PlayerId", "rival_sly"}}).Status, 403);
    PostJson("player/update", {{"Info", {{"Name", "Ann"}}}, {"Ban", ""}}, ann.Token);
    EXPECT_EQ(PostJson("player/get", {{"Ids", {"rival_sly"}}}, ann.Token)["Players"][0]["Cheater"], true)
        << "a device's upload touches its own flags alone";
    EXPECT_EQ(Post("admin/card", {{"PlayerId", ""}, {"Card", Json::object()}}).Status, 400);
    EXPECT_EQ(Post("admin/card", {{"PlayerId", "rival_sly"}, {"Card", "Sly"}}).Status, 400);
}

TEST_F(PlayerTest, ADeletedAccountLeavesNoCardAndNoLogin) {
    Player ann = Login("ann");
    PostJson("player/update", {{"Info", {{"Name", "Ann"}}}}, ann.Token);
    // The card goes first; the same token must still be good for deleting the save after it.
    PostJson("player/delete", {{"Id", ann.Id}}, ann.Token);
    EXPECT_EQ(PostJson("save/delete", Json(), ann.Token)["Success"], true);
    Player other = Login("other");
    EXPECT_EQ(PostJson("player/get", {{"Ids", {ann.Id}}}, other.Token)["Players"][0]["Name"], "");
    EXPECT_NE(Login("ann").Id, ann.Id);
}

}

}
