/*
 * Checks how level settings turn into arenas, spawns and enemy unlock levels. The data is parsed
 * from inline JSON or built in place, then queried directly, so no battle is started. Parsing also
 * runs the content check, which is why names that are meant to pass have to exist in the test
 * content.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/arena/LevelsConfig.h"

namespace game {

namespace {

using LevelsConfigTest = BattleTest;

TEST_F(LevelsConfigTest, APresetGivesItsArenaAndThenItsOwnExtras) {
    const auto levels = Parse<LevelsConfig>(R"({"LevelPresets": [{
        "Type": "Boss", "ArenaName": "Tests/Flat", "SpawnName": "Tests/Quiet", "Enemy": "own", "FeatureIds": ["A"],
        "Extra": [{"Enemy": "first", "Extra": [{"Enemy": "nested"}]}, {"Enemy": "second"}]}]})");
    // The preset comes first and its direct extras follow in order. "nested" sits one level deeper
    // and is not followed, so the list has 3 entries, not 4.
    const std::vector<ArenaInfo> infos = levels->LevelPresets.at(0).GetData();
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].Landscape, "Tests/Flat");
    EXPECT_EQ(infos[0].FeatureIds, std::vector<std::string>{"A"});
    EXPECT_EQ(infos[1].Enemy + infos[2].Enemy, "firstsecond");
}

TEST_F(LevelsConfigTest, ANameThatLeadsNowhereFailsTheContentCheck) {
    for (const std::string field : {"ArenaName", "SpawnName", "BackgroundName"}) {
        EXPECT_ANY_THROW(Parse<LevelsConfig>(R"({"LevelPresets": [{")" + field + R"(": "Nothing"}]})")) << field;
    }
}

TEST_F(LevelsConfigTest, SpawnsComeIntoPlayByLevel) {
    // The first list holds the starting levels of the groups in the second. Groups add up: level 5
    // gives A and B, while level 0, below the first start, still gives A.
    const SpawnsByLevel spawns = {{1, 5, 9}, {{"A"}, {"B"}, {"C"}}};
    for (const auto& [level, count] : {std::pair(0, 1u), {3, 1u}, {5, 2u}, {20, 3u}}) {
        EXPECT_EQ(spawns.GetSpawnsFor(level).size(), count) << level;
    }
    EXPECT_TRUE((SpawnsByLevel{{1, 5}, {}}.GetSpawnsFor(7).empty()));
}

TEST_F(LevelsConfigTest, ATeleportGroupGivesItsArenasAgainAtEveryPass) {
    const GenerateLevelsConfig::TeleportOutGroup group = {{{.ArenaName = "Vault"}, {.ArenaName = "Cellar"}}};
    const auto arenas = group.GetData();
    std::vector<std::string> landscapes;
    for (int pass = 0; pass < 2; ++pass) {
        for (const ArenaInfo& info : arenas) {
            landscapes.push_back(info.Landscape);
        }
    }
    EXPECT_EQ(landscapes, (std::vector<std::string>{"Vault", "Cellar", "Vault", "Cellar"}));
}

TEST_F(LevelsConfigTest, EnemiesAreIntroducedByLevelAndAnswersAreKept) {
    const auto levels = Parse<LevelsConfig>(R"({"EnemiesFromLevels": [
        {"Enemy": "Tests/Battle/Dummy", "Level": 1}, {"Enemy": "Tests/Arena/Elite", "Level": 3},
        {"Enemy": "Tests/Arena/Safe", "Level": 3}]})");
    EXPECT_EQ(levels->GetEnemyUnlockLevel(UnitConfigRef("Tests/Arena/Elite")), 3);
    EXPECT_EQ(levels->GetLevelUnlockEnemies(3).size(), 2u);
    EXPECT_TRUE(levels->GetLevelUnlockEnemies(2).empty());
    EXPECT_EQ(levels->GetBasicEnemiesUnlockedAtLevel(2).size(), 1u);
    EXPECT_EQ(levels->GetBasicEnemiesUnlockedAtLevel(3).size(), 2u);
    EXPECT_EQ(levels->GetEliteEnemiesUnlockedAtLevel(9).at(0).AssetName(), "Elite");

    const UnitConfigRef boss("Tests/Arena/Boss");
    // The 0 for an unlisted enemy is remembered, so the entry added afterwards goes unseen. Fill
    // the table before the first query.
    EXPECT_EQ(levels->GetEnemyUnlockLevel(boss), 0);
    levels->EnemiesFromLevels.push_back({boss, 7});
    EXPECT_EQ(levels->GetEnemyUnlockLevel(boss), 0);
}

}

}
