/*
 * Tests the war's config apart from any profile: the points read out of reward lists, the season
 * calendar, the checks at load, the file written for the server and the drawing of arenas. Most
 * tests fill a config on the stack and ask it directly. The build test alone touches the disk; it
 * redirects the static DataFolder to a temporary folder for the length of one call and compares
 * the file that comes out.
 */
#include "engine/reflect/Json.h"
#include "meta/clans/war/ClanWarConfig.h"
#include "meta/clans/war/ClanWarMapConfig.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/kinds/PointsReward.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace game {
namespace {

using ClanWarConfigTest = EngineTest;

Ref<IReward> Points(int amount, const std::string& group) {
    // The group is pasted into the JSON as it is, so it must not contain quotes or backslashes.
    return Assets::Parse<IReward>(R"({ "$type": "PointsReward", "Amount": )" + std::to_string(amount) +
                                  R"(, "GroupType": ")" + group + R"(" })");
}

// A file that cannot be opened gives an empty string rather than an error, so a missing file shows
// up only when the text is parsed or compared.
std::string ReadAll(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

StageModeBaseConfig::LevelsByStage Levels(std::vector<std::string> landscapes, std::vector<std::string> spawns) {
    StageModeBaseConfig::LevelsByStage levels;
    levels.LandscapeNames = std::move(landscapes);
    levels.SpawnNames = std::move(spawns);
    // One level 0 for each spawn, to keep the two lists the same length. The size is taken from
    // the member because the parameter has already been moved from.
    levels.SpawnLevels.assign(levels.SpawnNames.size(), 0);
    return levels;
}

TEST_F(ClanWarConfigTest, TheWarPointsAreTheFirstClanWarPointsRewardOfEachList) {
    EXPECT_EQ(ClanWarConfig::GetPointsReward({New<GoldReward>(300)}), 0) << "no war points in the list";
    EXPECT_EQ(ClanWarConfig::GetPointsReward(
                  {Points(7, "BattlePass"), Points(10, "ClanWarPoints"), Points(20, "ClanWarPoints")}),
              10)
        << "points of another track do not count, and the first war points do";
    ClanWarConfig config;
    config.WinBossRewards = {Points(100, "ClanWarPoints")};
    config.DamageBossRewards = {New<GoldReward>(5), Points(2, "ClanWarPoints")};
    EXPECT_EQ(config.PointToKillBoss(), 100);
    EXPECT_EQ(config.PointToDamageBoss(), 2);
    // WinHeroRewards was never filled, and an empty list is worth 0 points rather than being an
    // error.
    EXPECT_EQ(config.PointToKillHero(), 0);
}

TEST_F(ClanWarConfigTest, SeasonsFollowEachOtherWithAPauseBetween) {
    ClanWarConfig config;
    config.CalendarSeasonStart = 1000;
    config.CalendarSeasonDuration = 100;
    config.CalendarSeasonPause = 20;
    EXPECT_EQ(config.CalendarSeasonPeriod(), 120);
    // A period is 100 + 20 = 120 and 1250 lies 250 after the start, so 250 / 120 gives season 2.
    // It starts at 1000 + 2 * 120 = 1240, ends 100 later at 1340, and the next one starts at 1360.
    EXPECT_EQ(config.NumAt(1250), 2);
    EXPECT_EQ(config.SeasonIndexAt(1250), 2);
    EXPECT_EQ(config.StartTimestampAt(1250), 1240);
    EXPECT_EQ(config.EndTimestampAt(1250), 1340);
    EXPECT_EQ(config.NextStartTimestampAfter(1250), 1360);
    EXPECT_EQ(config.NumAt(1000), 0);
    // 1119 is past the end at 1100, but 119 / 120 is still 0; season 1 begins only at 1120.
    EXPECT_EQ(config.StartTimestampAt(1119), 1000) << "the pause still belongs to the season before it";
}

TEST_F(ClanWarConfigTest, TheLoadChecksRefuseACalendarSeasonWithoutLengthAndAWarWithoutMaps) {
    ClanWarConfig config;
    config.BossLevels = Levels({"DryFlats"}, {"Waves/Crowd"});
    config.Maps = {New<ClanWarMapConfig>()};
    std::string message;
    EXPECT_TRUE(config.ValidateCalendarSeasonDuration(0, message)) << "off the calendar any length will do";
    config.ShowInCalendar = true;
    // Caption, tooltip and icon are all filled in, so the zero duration is the only thing left for
    // the checks to refuse.
    config.CalendarCaption = "clan_war.calendar.caption";
    config.CalendarTooltip = "clan_war.calendar.tooltip";
    config.CalendarIcon = Assets::Load<Sprite>("UI/Icons/Shield");
    EXPECT_FALSE(config.ValidateCalendarSeasonDuration(0, message));
    // Compared word for word, so rewording the message in the config breaks this test. It says
    // that the season's length sets the width of the bar and that at zero no seasons are drawn.
    EXPECT_EQ(message, "Длительность сезона задаёт ширину бара — при нуле сезоны не рисуются вовсе.");
    EXPECT_ANY_THROW(config.CheckContent());
    config.CalendarSeasonDuration = 600;
    EXPECT_NO_THROW(config.CheckContent());
    config.CalendarCaption.clear();
    EXPECT_ANY_THROW(config.CheckContent()) << "a calendar bar needs its caption";
    // The caption is put back first, so that the last refusal can only come from the missing maps.
    config.CalendarCaption = "clan_war.calendar.caption";
    config.Maps.clear();
    EXPECT_ANY_THROW(config.CheckContent());
}

TEST_F(ClanWarConfigTest, TheBuildWritesTheServersFileWithTheWarsValuesInOrder) {
    const std::string root = TemporaryFolder();
    // The server's file lands beside the data folder, not inside it, so both branches are created
    // under the same root.
    std::filesystem::create_directories(root + "/Server/Main/Configs");
    std::filesystem::create_directories(root + "/content");
    // DataFolder is static and shared by all configs. The old value is put back right after the
    // build step, before the checks, so a failed comparison cannot leave it changed for later
    // tests.
    const std::string kept = ClanWarConfig::DataFolder;
    ClanWarConfig::DataFolder = root + "/content";

    const Ref<ClanWarMapConfig> map = New<ClanWarMapConfig>();
    map->Timestamp = 1767225600;
    map->Objects = {3, 3, 2};
    map->BossCount = 1;
    ClanWarConfig config;
    config.Maps = {map};
    config.Duration = 172800;
    config.PointsForCapture = MinMaxInt(10, 30);
    // Each reward list is written as a single number, the war points found in it: this one becomes
    // "WinWarPoints": 500.
    config.WinRewards = {Points(500, "ClanWarPoints")};
    config.WinZombieRewards = {Points(10, "ClanWarPoints")};
    config.WinHeroRewards = {Points(25, "ClanWarPoints")};
    config.DamageBossRewards = {Points(2, "ClanWarPoints")};
    config.WinBossRewards = {Points(100, "ClanWarPoints")};
    config.MinEnemyLevel = 3;
    config.BossRespawnTime = 28800;
    config.Matchmaking = {.MaxLeaderboardDistance = 10, .MatchCooldownCount = 3};
    config.BossLevels = Levels({"RustSquare"}, {"ClanWar/Rustking"});
    config.OnPreprocessBuild();
    ClanWarConfig::DataFolder = kept;

    const engine::Json written = engine::Json::Parse(ReadAll(root + "/Server/Main/Configs/ClanWarConfig.json"));
    // The texts are compared, so the order of the keys counts as well as the values. Parsing the
    // expected text first evens out its spacing. The map's name is empty because it was never
    // registered as an asset.
    const engine::Json expected = engine::Json::Parse(R"({
        "Maps": [{ "Name": "", "Timestamp": 1767225600, "BossCount": 1, "Objects": [3, 3, 2] }],
        "WinWarPoints": 500, "Duration": 172800, "MinPointsForCapture": 10, "MaxPointsForCapture": 30,
        "PointToKillZombie": 10, "PointToKillHero": 25, "PointToDamageBoss": 2, "PointToKillBoss": 100,
        "MinEnemyLevel": 3, "BossRespawnTime": 28800,
        "Matchmaking": { "MaxLeaderboardDistance": 10, "MatchCooldownCount": 3 } })");
    EXPECT_EQ(written.Dump(), expected.Dump());
}

TEST_F(ClanWarConfigTest, APointDrawsTheSameArenaEveryTimeAndZombiesAndHeroesDrawFromTheirOwnLists) {
    ClanWarMapConfig map;
    map.ZombieLevels = Levels({"DryFlats", "RustSquare", "Reeds"}, {"Waves/Crowd", "Waves/Stampede", "Waves/Skies"});
    map.PvpLevels = Levels({"Arena/Flats"}, {"Arena/Duel"});
    ClanWarMap::Point zombie{.Id = 1, .ObjectId = 2, .Status = ClanWarMap::ObjectStatus::Zombie, .Seed = 5};
    const ArenaInfo first = map.GetZombieLevel(zombie);
    for (int again = 0; again < 5; ++again) {
        const ArenaInfo next = map.GetZombieLevel(zombie);
        EXPECT_EQ(next.Landscape, first.Landscape);
        EXPECT_EQ(next.Spawn, first.Spawn);
    }
    // Keeps the same place, object and seed, so the two draws differ by the list they are taken
    // from. That list has a single arena, which makes the result certain.
    ClanWarMap::Point hero = zombie;
    hero.Status = ClanWarMap::ObjectStatus::Opponent;
    hero.Player = "rival";
    EXPECT_EQ(map.GetPvpLevel(hero).Spawn, "Arena/Duel");
    EXPECT_NE(first.Spawn, "Arena/Duel");

    std::set<std::string> drawn;
    // Only the seed changes. Which arena a seed gives is left open; at least two different spawns
    // in 20 draws are enough.
    for (int seed = 0; seed < 20; ++seed) {
        zombie.Seed = seed;
        drawn.insert(map.GetZombieLevel(zombie).Spawn);
    }
    EXPECT_GT(drawn.size(), 1u) << "other seeds reach the other arenas";
}

}
}
