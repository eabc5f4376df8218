/*
 * Follows a spawn request through its stages: a delay, a mark on the ground, then the unit.
 * Request hands SpawnEnemy callbacks that count marks, cancelled marks and units, so a test can
 * step the clock and compare the counters. MarksOfAGroup runs the configured wave instead and
 * reads where its marks stand. Other tests check the choice of a position and the reading of a
 * spawn plan.
 */
#include "battle/behaviours/vocabulary/SpawnMarkHandler.h"
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/arena/EnemiesSpawnConfig.h"
#include "battle/runtime/arena/SpawnProcess.h"
#include "battle/runtime/spawning/CirclePointArea.h"
#include "battle/runtime/spawning/EnemiesSpawner.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "core/random/SystemRandom.h"

namespace game {

namespace {

class EnemiesSpawnerTest : public BattleTest {
protected:
    int Marks = 0;
    int Cancels = 0;
    int Units = 0;

    static EnemiesSpawner& Spawner() { return *TheBattle().Arena->EnemiesSpawner; }

    void Request(Vector2 position, float markTime, float delay, std::string_view enemy = "{}") {
        // The cancel listener is added when the mark appears, so a request refused before its mark
        // leaves Cancels alone.
        const auto onMark = [this](SpawnMarkHandler& mark) {
            ++Marks;
            mark.OnCancel.Add([this] { ++Cancels; });
        };
        Spawner().SpawnEnemy(MakeEnemy(enemy), {}, position, markTime, {}, [this](Unit&) { ++Units; }, onMark, delay);
    }

    std::vector<Vector2> MarksOfAGroup() {
        StartBattle();
        // The wait has to be long enough for the marks to appear and short enough that their units
        // have not yet come. A new battle on each call lets two calls be compared.
        StepSeconds(0.3f);
        std::vector<Vector2> positions;
        for (const Ref<SpawnMarkHandler>& mark : TheBattle().SpawnMarks) {
            positions.push_back(mark->Mark->Position2D());
        }
        return positions;
    }
};

TEST(CirclePointAreaTest, PointsAreEvenOverTheAreaOfTheRing) {
    SystemRandom random(3);
    int inInnerHalf = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const float sqrRadius = CirclePointArea::GetRandomPoint({2, 4}, random).SqrMagnitude();
        // Radii from 2 to 4 have squares from 4 to 16, which is 10 give or take 6. An even spread
        // over the area puts half of the points below 10; an evenly drawn radius would put about
        // 58 percent there.
        ASSERT_NEAR(sqrRadius, 10.0f, 6.001f);
        inInnerHalf += sqrRadius < 10.0f ? 1 : 0;
    }
    EXPECT_NEAR(inInnerHalf, 1000, 80);
    EXPECT_EQ(CirclePointArea::GetRandomPoint({0, 0}, random), Vector2::Zero);
}

TEST_F(EnemiesSpawnerTest, ASeedRepeatsAGroupWhoseMembersStayTogether) {
    UseSpawn(R"({"EnemiesSpawnConfig": {"Seed": 7}, "Wave": {"SpawnProcesses": [{"EnemiesGroup": {
        "Enemy": "Tests/Battle/Dummy", "Count": 4, "AreaSize": 2, "OverrideDistanceToHero": true, "DistanceToHero": 14}}]}})");
    const std::vector<Vector2> positions = MarksOfAGroup();
    ASSERT_EQ(positions.size(), 4u);
    for (const Vector2 position : positions) {
        EXPECT_NEAR(position.Magnitude(), 14.0f, 2.0f);
        // Two points in a circle of radius 2 are at most 4 apart.
        EXPECT_LE(Vector2::Distance(position, positions[0]), 4.0f);
    }
    EXPECT_EQ(MarksOfAGroup(), positions);

    // A seed of 0 does not repeat: two battles with it place their groups differently.
    Settings->LoadMainSpawn()->EnemiesSpawnConfig->Seed = 0;
    EXPECT_NE(MarksOfAGroup(), MarksOfAGroup());
}

TEST_F(EnemiesSpawnerTest, PlacementFallsBackToTilesAndThenToTheCentre) {
    StartBattle();
    SpawnEnemy({5, 0}, R"({"Type": "Neutral"})").SpawnBlockDistance = 100.0f;
    const PositionFilter blocked = {.SpawnArea = Spawner().SpawnArea, .AwayFromFriendlyUnits = true};
    // The ally blocks 100 around it, so no random point is accepted and the tiles are tried
    // without that rule. They take 25.4 as half the side of a square, so the corner passes
    // although it is 18 * 1.414 = 25.46 away.
    const Vector2 corner = Spawner().GetSpawnPosition({}, blocked, MinMax(25.3f, 25.4f), 0.5f);
    EXPECT_EQ(std::abs(corner.X), 18.0f);
    EXPECT_EQ(std::abs(corner.Y), 18.0f);

    // An empty filter has no spawn area, so a point off the floor is accepted.
    EXPECT_NEAR(Spawner().GetSpawnPosition({}, {}, MinMax(50, 50), 0.5f).Magnitude(), 50.0f, 0.01f);
    // No tile is 50 away, so the centre itself comes back and an error is logged.
    EXPECT_EQ(Spawner().GetSpawnPosition({1, 2}, Spawner().SpawnFilter, MinMax(50, 50), 0.5f), (Vector2{1, 2}));
    EXPECT_TRUE(TakeError("Failed to find proper point"));
}

TEST_F(EnemiesSpawnerTest, AlliesCanBlockTheGroundAroundThem) {
    UseLandscape(R"({"Template": "Levels/Tests/Flat",
                     "SpawnPositionFilter": {"$type": "EnemiesSpawner::AwayFromFriendlyUnits"}})");
    StartBattle();
    ASSERT_TRUE(Spawner().SpawnFilter.AwayFromFriendlyUnits);
    SpawnEnemy({5, 0}, R"({"Type": "Neutral"})").SpawnBlockDistance = 3.0f;
    for (int draw = 0; draw < 50; ++draw) {
        // The ring from 4 to 6 runs through the ally's circle, so unfiltered draws would sometimes
        // land in it.
        const Vector2 position = Spawner().GetSpawnPosition({}, Spawner().SpawnFilter, MinMax(4, 6), 0.5f);
        ASSERT_GE(Vector2::Distance(position, {5, 0}), 3.0f);
    }
}

TEST_F(EnemiesSpawnerTest, TheMarkFollowsTheDelayAndTheUnitFollowsTheMark) {
    StartBattle();
    Request({5, 0}, 1.5f, 0.4f);
    StepSeconds(0.3f);
    EXPECT_TRUE(Spawner().IsCreatingNeedKillSpawnMark());
    EXPECT_EQ(Marks, 0);
    // At 1.8 seconds the mark has been out since 0.4 and the unit is due at 1.9, so the next 0.2
    // seconds bring it.
    StepSeconds(1.5f);
    EXPECT_FALSE(Spawner().IsCreatingNeedKillSpawnMark());
    EXPECT_EQ(std::pair(Marks, Units), std::pair(1, 0));
    StepSeconds(0.2f);
    EXPECT_EQ(TheBattle().Enemies.at(0)->Transform->Position, (Vector2{5, 0}));

    // With no mark time the delay of 9 is skipped, and both callbacks run inside the call.
    Request({-5, 0}, 0.0f, 9.0f);
    EXPECT_EQ(std::pair(Marks, Units), std::pair(2, 2));
}

TEST_F(EnemiesSpawnerTest, TheGroupsMarkGoesBeforeTheEnemysAndThatBeforeTheSpawners) {
    AddContent("templates/Warning.json", "{}");
    AddContent("configs/Marked.json",
               R"({"$base": "Tests/Battle/Dummy", "SpawnMarkTemplate": "Warning", "SpawnMarkTime": 2})");
    UseSpawn(R"({"EnemiesSpawnConfig": {"SpawnTimeScatter": 0, "SpawnMarkTime": 1}, "Wave": {"SpawnProcesses": [
        {"EnemiesGroup": {"Enemy": "Tests/Battle/Dummy", "SpawnMarkTime": 9}}, "Marked",
        {"EnemiesGroup": {"Enemy": "Marked", "SpawnMarkTemplate": "Warning", "SpawnMarkTime": 3}}]}})");
    MarksOfAGroup();
    std::vector<float> times;
    for (const Ref<SpawnMarkHandler>& mark : TheBattle().SpawnMarks) {
        times.push_back(mark->SpawnTime);
    }
    // The first group names no template, so its 9 is ignored and the spawner's 1 holds. The second
    // entry uses the enemy's own 2, and the third group's template puts its 3 ahead of that.
    EXPECT_EQ(times, (std::vector{1.0f, 2.0f, 3.0f}));
}

TEST_F(EnemiesSpawnerTest, AHeroOnTheSpotCancelsAllButBosses) {
    StartBattle();
    Request({0.5f, 0}, 0.0f, 0.0f);
    // With no mark time the spot is refused before a mark exists. With one, the mark appears first
    // and is cancelled later.
    EXPECT_EQ(Marks, 0);
    Request({0.5f, 0}, 0.2f, 0.0f);
    StepSeconds(0.3f);
    EXPECT_EQ(std::pair(Cancels, Units), std::pair(1, 0));

    Request({0.5f, 0}, 0.0f, 0.0f, R"({"Type": "Boss"})");
    EXPECT_EQ(Units, 1);
}

TEST_F(EnemiesSpawnerTest, CancelledSpawnsNeitherComeNorHoldBackALaterWave) {
    StartBattle();
    Request({5, 0}, 1.0f, 0.5f);
    Spawner().CancelAllSpawns();
    EXPECT_FALSE(Spawner().IsCreatingNeedKillSpawnMark());

    Request({5, 0}, 1.0f, 0.5f);
    // The wave ends during the delay, so the mark does not appear although the second stepped
    // covers the 0.5.
    TheBattle().WaveCompleted = true;
    StepSeconds(1.0f);
    EXPECT_EQ(Marks, 0);
}

TEST_F(EnemiesSpawnerTest, WrongCountsAreLoggedAndCountAsOne) {
    UseSpawn(R"({"Wave": {"SpawnProcesses": [
        {"GroupsCountPerSpawn": 0, "EnemiesGroup": {"Enemy": "Tests/Battle/Dummy", "Count": 0}}]}})");
    // Both zeros are raised to 1, giving one group of one enemy.
    EXPECT_EQ(MarksOfAGroup().size(), 1u);
    EXPECT_TRUE(TakeError("Wrong enemies group spawn count"));
    EXPECT_TRUE(TakeError("Wrong enemies count in group"));

    Spawner().SpawnEnemy({}, {}, {}, 0.0f, {}, {}, {}, 0.0f);
    EXPECT_TRUE(TakeError("Empty enemy config"));
}

TEST_F(EnemiesSpawnerTest, APlanNamesItsEnemiesByRank) {
    const auto plan = Parse<SpawnConfig>(R"({"ExtraSpawns": [{"Waves": [{}]}], "Wave": {"SpawnProcesses": [
        "Tests/Battle/Dummy", "Tests/Arena/Elite", "Tests/Arena/Safe", "Tests/Battle/Dummy"]}})");
    EXPECT_EQ(plan->GetAllWaves().size(), 1u);
    EXPECT_EQ(plan->GetBasicEnemies().size(), 2u);
    EXPECT_EQ(plan->GetEnemyForPreview(false).AssetName(), "Elite");
    EXPECT_FALSE(plan->GetEnemyForPreview(true));
    EXPECT_FALSE(plan->TryGetBossConfig());

    plan->EnemyConfigForPreview = EnemyConfigRef("Tests/Arena/Safe");
    // Setting a preview enemy is enough for the plan to name it as its boss, where it named none
    // before.
    EXPECT_EQ(plan->TryGetBossConfig().AssetName(), "Safe");
}

}

}
