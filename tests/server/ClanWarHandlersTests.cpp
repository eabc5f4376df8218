/*
 * Plays clan wars through the server's requests and checks scores, places, bosses, pairing,
 * settlement and the configuration. The fixture moves the clock into a known season, installs a
 * small map and founds three clans; tests then enter wars with Get, fight with Move and pass time
 * by raising the clock's offset. Entering is a side effect of asking, so the order of the Get
 * calls decides who creates a war and who joins it. Scores build up over a test, and the expected
 * sums depend on every earlier move.
 */
#include "ServerFixture.h"

#include "server/ClanWarBattlefield.h"
#include "server/ClanWarHandlers.h"

#include <fstream>

namespace server {

namespace {

using Status = ClanWarBattlefield::Status;

/// Two one-place objects, a boss of two places last.
Json Config(long long cooldown = 3) {
    // Objects lists the places of each object: object 0 has one, object 1 has two, and object 2,
    // the boss, has two. The least and the greatest capture points are both 36, so what a captured
    // object earns is known beforehand: 36 an hour, or 0.01 a second.
    return {{"Maps",
             {{{"Name", "ClanWar/Maps/Oasis"}, {"Timestamp", 1767225600}, {"BossCount", 1}, {"Objects", {1, 2, 2}}}}},
            {"WinWarPoints", 500},
            {"Duration", 172800},
            {"MinPointsForCapture", 36},
            {"MaxPointsForCapture", 36},
            {"PointToKillZombie", 10},
            {"PointToKillHero", 25},
            {"PointToDamageBoss", 2},
            {"PointToKillBoss", 100},
            {"MinEnemyLevel", 1},
            {"BossRespawnTime", 28800},
            {"Matchmaking", {{"MaxLeaderboardDistance", 10}, {"MatchCooldownCount", cooldown}}}};
}

class ClanWarTest : public ServerFixture {
protected:
    void SetUp() override {
        // Now() less Offset() is the unshifted time, so this offset makes the clock read one hour
        // into season 3, whatever the real date. Seasons count from 0 at the epoch, hence three
        // whole lengths.
        _server->Clock().SetOffset(ClanWarHandlers::SeasonEpoch + 3 * ClanWarHandlers::SeasonLength + 3600 -
                                   (_server->Clock().Now() - _server->Clock().Offset()));
        PostJson("admin/clanwar", {{"Config", Config()}});
        for (const std::string name : {"north", "south", "east"}) {
            Player player = Login(name);
            clans.push_back(PostJson("clans/create", {{"Name", name + " clan"}}, player.Token)["Id"]);
            players.push_back(player);
        }
    }

    // Asks for the clan's war, and unless readOnly is set also creates or joins one. The default
    // season lies beyond those the tests reach and brings no season result (-1); passing 3 once
    // season 4 runs brings the result of season 3. Timestamp 0 asks for completed wars from the
    // beginning.
    Json Get(const Player& player, long long season = 2147483647, bool readOnly = false) {
        return PostJson("clanwar/get",
                        {{"Season", season}, {"Timestamp", 0}, {"Rating", 0}, {"Power", 1000}, {"ReadOnly", readOnly}},
                        player.Token);
    }

    // Sends one battle and leaves the reply unchecked, for tests that expect a refusal. A bossHp
    // of 0 fights for the place itself; a positive one is the share of the boss's health taken, so
    // 0.6 stands for 60 percent.
    TestReply Move(const Player& player, int object, int point, bool win, double bossHp = 0) {
        return Post("clanwar/moveto",
                    {{"Season", 3},
                     {"PlayerId", player.Id},
                     {"Object", object},
                     {"Point", point},
                     {"Win", win},
                     {"BossHp", bossHp}},
                    player.Token);
    }

    // Uses EXPECT because the ASSERT macros return without a value and so can't stand in a
    // function that returns one.
    Json MoveJson(const Player& player, int object, int point, bool win, double bossHp = 0) {
        TestReply reply = Move(player, object, point, win, bossHp);
        EXPECT_EQ(reply.Status, 200) << reply.Body;
        return reply.BodyJson();
    }

    // Ends the war at once by an administration request, which spares moving the clock over the
    // war's whole duration.
    void EndWarOf(int clan) { PostJson("admin/clanwar", {{"ClanId", clans[clan]}, {"End", true}}); }

    // Both lists run in step: players[i] founded clans[i], with north at 0, south at 1 and east at
    // 2.
    std::vector<Player> players;
    std::vector<std::string> clans;
};

TEST_F(ClanWarTest, AClanStartsAWarThatTheNextClanJoins) {
    Json first = Get(players[0]);
    EXPECT_EQ(first["Map"]["Event"], ClanWarBattlefield::Create);
    EXPECT_EQ(first["Map"]["ClandId"], clans[0]);
    EXPECT_EQ(first["Map"]["OpponentClanId"], "");
    EXPECT_EQ(first["Map"]["Name"], "ClanWar/Maps/Oasis");
    EXPECT_EQ(first["Map"]["Objects"], Json::array({Status::Zombie, Status::Zombie, Status::Empty}));
    EXPECT_EQ(first["Map"]["PointsCountInObjectById"], Json::array({1, 2, 2}));
    // The map's Timestamp is the end of the war: the moment of the answer plus the configured
    // Duration of 172800 seconds, give or take one.
    EXPECT_NEAR(first["Map"]["Timestamp"].get<double>(), first["Timestamp"].get<double>() + 172800, 1.0);
    EXPECT_EQ(first["Season"]["Season"], 3);
    EXPECT_EQ(first["SeasonEndResult"]["Season"], -1);

    Json second = Get(players[1]);
    EXPECT_EQ(second["Map"]["Event"], ClanWarBattlefield::Join);
    EXPECT_EQ(second["Map"]["Id"], first["Map"]["Id"]);
    EXPECT_EQ(second["Map"]["OpponentClanId"], clans[1]);
    EXPECT_EQ(Get(players[0])["Map"]["Event"], ClanWarBattlefield::None);
    // The first war has its two sides by now, so the third clan must open another.
    Json third = Get(players[2]);
    EXPECT_EQ(third["Map"]["Event"], ClanWarBattlefield::Create);
    EXPECT_NE(third["Map"]["Id"], first["Map"]["Id"]);

    Player loner = Login("loner");
    EXPECT_FALSE(Get(loner).contains("Map"));
    // East's war is still waiting for an opponent here, so the missing map comes from the
    // read-only flag and not from a lack of wars.
    Player looker = Login("looker");
    PostJson("clans/create", {{"Name", "lookers"}}, looker.Token);
    EXPECT_FALSE(Get(looker, 3, true).contains("Map"));
}

TEST_F(ClanWarTest, RecentOpponentsAreNotPairedAgain) {
    Get(players[0]);
    Get(players[1]);
    EndWarOf(0);
    // North opens a new war that waits for an opponent. South has just fought north, within the
    // cooldown of 3 matches, so it opens its own instead of joining; east has met neither and
    // joins one of the two.
    EXPECT_EQ(Get(players[0])["Map"]["Event"], ClanWarBattlefield::Create);
    Json again = Get(players[1]);
    EXPECT_EQ(again["Map"]["Event"], ClanWarBattlefield::Create);
    EXPECT_EQ(Get(players[2])["Map"]["OpponentClanId"], clans[2]);
}

TEST_F(ClanWarTest, BattlesTakePlacesAndHeldObjectsEarnByTheHour) {
    Get(players[0]);
    Get(players[1]);
    // Beating a zombie gives 10. Object 0 has a single place, so this one win captures it whole
    // and it starts to earn 36 an hour, shown as 0.01 a second.
    Json taken = MoveJson(players[0], 0, 0, true);
    const Json& map = taken["Map"];
    EXPECT_EQ(map["Event"], ClanWarBattlefield::Capture);
    EXPECT_EQ(map["EventData"], 36);
    EXPECT_EQ(map["Objects"][0], Status::My);
    EXPECT_EQ(map["Score"], 10);
    EXPECT_DOUBLE_EQ(map["ScoreAcc"].get<double>(), 0.01);
    EXPECT_EQ(MoveJson(players[1], 1, 0, false)["Map"]["OpponentScore"], 0);
    // South wins one of the two places of object 1, which makes the object Mixed. South now has 10
    // points, the lost battle before having given none.
    EXPECT_EQ(MoveJson(players[1], 1, 1, true)["Map"]["Objects"][1], Status::Mixed);

    _server->Clock().SetOffset(_server->Clock().Offset() + 3600);
    // The hour is credited before the place changes hands: north gets 10 + 36 = 46, while south's
    // Mixed object has earned nothing. South then beats a hero instead of a zombie, so it has 10 +
    // 25 = 35. South itself asks here and still reads Opponent, since My stands for the clan that
    // created the war.
    Json pushed = MoveJson(players[1], 0, 0, true);
    EXPECT_EQ(pushed["Map"]["Score"], 10 + 36);
    EXPECT_EQ(pushed["Map"]["OpponentScore"], 10 + 25);
    EXPECT_EQ(pushed["Map"]["Objects"][0], Status::Opponent);
    EXPECT_EQ(pushed["Map"]["Points"].size(), 4u);
    Json records = PostJson("clanwar/getrecords", Json::object(), players[0].Token)["Records"];
    ASSERT_EQ(records.size(), 4u);
    // Records keep the order of the moves: index 1 is south's lost battle, index 3 the one that
    // took north's place.
    EXPECT_EQ(records[3]["Player"], players[1].Id);
    EXPECT_EQ(records[3]["Opponent"], players[0].Id);
    EXPECT_EQ(records[3]["Points"], 25);
    EXPECT_EQ(records[1]["Win"], false);

    Player outsider = Login("outsider");
    EXPECT_EQ(Move(outsider, 0, 0, true).Status, 409);
    // A player may not fight under another's id, which is answered with 403 rather than 409.
    EXPECT_EQ(
        Post("clanwar/moveto", {{"PlayerId", players[0].Id}, {"Object", 1}, {"Point", 0}}, players[1].Token).Status,
        403);
    EXPECT_EQ(Move(players[0], 7, 0, true).Status, 400);
    EXPECT_EQ(Move(players[0], 1, 5, true).Status, 400);
    EXPECT_EQ(Move(players[0], 0, 0, false, -1).Status, 400);
    Player mate = Login("south-mate");
    PostJson("clans/acceptInvite", {{"ClanId", clans[1]}, {"Id", mate.Id}}, mate.Token);
    // The holder's clan mate is refused on the place, while the holder himself is answered below
    // but gains nothing, so south stays at 35.
    EXPECT_EQ(Move(mate, 0, 0, true).Status, 409);
    EXPECT_EQ(MoveJson(players[1], 0, 0, true)["Map"]["OpponentScore"], 35);
    // Object and point -1 name no place on the map; the win still counts 10.
    EXPECT_EQ(MoveJson(players[0], -1, -1, true)["Map"]["Score"], 10 + 36 + 10);
}

TEST_F(ClanWarTest, TheClansShareABossThatComesBackLater) {
    Get(players[0]);
    Get(players[1]);
    // Damage is accepted only from a player who has first won a place at the boss; those wins give
    // no points themselves.
    EXPECT_EQ(Move(players[0], 2, 0, false, 0.5).Status, 409);
    MoveJson(players[0], 2, 0, true);
    MoveJson(players[1], 2, 1, true);
    Json hit = MoveJson(players[0], 2, 0, true, 0.6);
    EXPECT_EQ(hit["Map"]["Event"], ClanWarBattlefield::Boss);
    EXPECT_EQ(hit["Map"]["Score"], 60 * 2);
    // Both clans wear down the same health. After 0.6 only 0.4 is left, so a second hit of 0.6
    // counts as 40 percent: 40 * 2 + 100 for the kill = 180.
    Json killed = MoveJson(players[1], 2, 1, true, 0.6);
    EXPECT_EQ(killed["Map"]["OpponentScore"], 40 * 2 + 100);
    EXPECT_GT(killed["Map"]["Bosses"][0].get<long long>(), killed["Timestamp"].get<long long>());
    for (const Json& point : killed["Map"]["Points"]) {
        EXPECT_EQ(point["HP"], 0.0);
    }
    // While the boss is away damage is refused, but a battle without damage is still answered and
    // leaves the score at 120.
    EXPECT_EQ(Move(players[0], 2, 0, true, 0.1).Status, 409);
    EXPECT_EQ(MoveJson(players[0], 2, 0, true)["Map"]["Score"], 120);
    _server->Clock().SetOffset(_server->Clock().Offset() + 28800);
    EXPECT_EQ(MoveJson(players[0], 2, 0, true, 0.1)["Map"]["Score"], 120 + 10 * 2);
}

/// The administration seats a member on a place of its clan's war, entering the clan into the waiting war first; it
/// seats only a member, and only on a place of the map, however large the number that names it.
TEST_F(ClanWarTest, TheAdministrationSeatsAMemberOnAPlaceOfItsClansWar) {
    // Only north enters by itself, so south can be in the war later only because the seating put
    // it there.
    Get(players[0]);
    const auto seat = [&](const std::string& player, long long object, long long point) {
        return Post("admin/clanwar", {{"Seat", {{"Player", player}, {"Object", object}, {"Point", point}}}});
    };
    const auto holderOf = [&](int object, int place) {
        const Json answer = Get(players[0]);
        for (const Json& point : answer["Map"]["Points"]) {
            if (point["ObjectId"] == object && point["Id"] == place) {
                return point["Player"].get<std::string>();
            }
        }
        return std::string{};
    };
    TestReply seated = seat(players[1].Id, 1, 1);
    ASSERT_EQ(seated.Status, 200) << seated.Body;
    EXPECT_EQ(seated.BodyJson()["OpponentClanId"], clans[1]) << "the south clan joins the north clan's war";
    EXPECT_EQ(holderOf(1, 1), players[1].Id);
    // The 25 points prove that a hero held the place: a zombie would have given 10.
    EXPECT_EQ(MoveJson(players[0], 1, 1, true)["Map"]["Score"], 25) << "the north clan beats a hero there";

    EXPECT_EQ(seat("nobody", 0, 0).Status, 400);
    // Cut down to 32 bits this number becomes 0, a valid place, so it must be refused before it is
    // narrowed. The last such request is posted directly because Move takes an int.
    const long long wrapsToZero = 1LL << 32;
    EXPECT_EQ(seat(players[1].Id, 1, wrapsToZero).Status, 400);
    EXPECT_EQ(seat(players[1].Id, wrapsToZero, 0).Status, 400);
    EXPECT_EQ(Post("clanwar/moveto", {{"Object", 1}, {"Point", wrapsToZero}, {"Win", true}}, players[0].Token).Status,
              400);
    EXPECT_EQ(holderOf(1, 0), "") << "nobody was seated on place 0";
}

TEST_F(ClanWarTest, AnEndedWarIsSettledOnceAndMailedThroughTheAnswer) {
    Json started = Get(players[0], 3);
    Get(players[1]);
    MoveJson(players[0], 0, 0, true);
    EndWarOf(0);
    Json after = Get(players[0], 3);
    ASSERT_EQ(after["Completed"].size(), 1u);
    const Json& war = after["Completed"][0];
    EXPECT_EQ(war["Id"], started["Map"]["Id"]);
    EXPECT_EQ(war["Score"], 10);
    EXPECT_EQ(war["ScoreAcc"], 0.0);
    EXPECT_EQ(war["Records"].size(), 1u);
    // The winner's clan gets the 500 of WinWarPoints and the loser nothing. The season's board
    // adds the war's own score as well: 500 + 10 = 510.
    EXPECT_EQ(PostJson("clans/get", {{"Id", clans[0]}}, players[0].Token)["Score"], 500);
    EXPECT_EQ(PostJson("clans/get", {{"Id", clans[1]}}, players[0].Token)["Score"], 0);
    EXPECT_EQ(Get(players[0], 3, true)["Completed"].size(), 1u);
    // Get sends Timestamp 0 and so receives the completed war again; sending back the Timestamp of
    // the last answer leaves out what was already delivered.
    Json later = PostJson("clanwar/get", {{"Season", 3}, {"Timestamp", after["Timestamp"]}, {"ReadOnly", true}},
                          players[0].Token);
    EXPECT_EQ(later["Completed"], Json::array());

    Json board = PostJson("leaderboard/get", {{"Id", "ClanWar-3"}, {"Count", 10}}, players[0].Token)["Records"];
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0]["PlayfabId"], clans[0]);
    EXPECT_EQ(board[0]["Score"], 510);

    _server->Clock().SetOffset(_server->Clock().Offset() + ClanWarHandlers::SeasonLength);
    Json nextSeason = Get(players[1], 3);
    EXPECT_EQ(nextSeason["Season"]["Season"], 4);
    EXPECT_EQ(nextSeason["SeasonEndResult"]["Season"], 3);
    // Places count from 0: south, with 0 points, stands second behind north.
    EXPECT_EQ(nextSeason["SeasonEndResult"]["Place"], 1);
    EXPECT_EQ(nextSeason["SeasonEndResult"]["Score"], 0);
}

TEST_F(ClanWarTest, AConfigurationThatDoesNotReadIsRefusedWhole) {
    Json broken = Config();
    // The map has three objects, so three bosses would leave no ordinary one.
    broken["Maps"][0]["BossCount"] = 3;
    EXPECT_EQ(Post("admin/clanwar", {{"Config", broken}}).Status, 400);
    Json noMaps = Config();
    noMaps["Maps"] = Json::array();
    EXPECT_EQ(Post("admin/clanwar", {{"Config", noMaps}}).Status, 400);
    // The new war is still built on the map from SetUp, so neither refused configuration has
    // replaced anything.
    EXPECT_EQ(Get(players[0])["Map"]["PointsCountInObjectById"], Json::array({1, 2, 2}));
    EXPECT_EQ(Post("admin/clanwar", {{"ClanId", clans[0]}, {"Against", clans[0]}}).Status, 400);
    Json seeded = PostJson("admin/clanwar", {{"ClanId", clans[0]}, {"Against", clans[2]}});
    EXPECT_EQ(seeded["OpponentClanId"], clans[2]);
    EXPECT_EQ(Get(players[2])["Map"]["Id"], seeded["Id"]);
}

TEST(ClanWarConfigFileTest, ReadsTheBuildsFileWithItsByteOrderMarkAndRefusesABrokenOne) {
    const TestFolder folder;
    const std::filesystem::path file = folder.Path() / "ClanWarConfig.json";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is read. Binary mode writes the mark's three bytes and the text unchanged.
    std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBF" << Config().dump();
    std::optional<ClanWarConfigFile> read = ClanWarConfigFile::Read(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Maps[0].Objects, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(read->PointToKillBoss, 100);
    EXPECT_EQ(read->MatchCooldownCount, 3);
    // Opening the file again empties it first. An object with no places is among the things wrong
    // with this text.
    std::ofstream(file, std::ios::binary) << R"({"Maps": [{"Name": "Oasis", "Objects": [0]}]})";
    EXPECT_FALSE(ClanWarConfigFile::Read(file));
    EXPECT_FALSE(ClanWarConfigFile::Read(folder.Path() / "missing.json"));
    EXPECT_EQ(ClanWarConfigFile::Locate(file.string()), file);
}

}

}
