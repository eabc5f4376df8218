/*
 * Checks the scene components that bring units and drops into a running arena: when their
 * conditions let them fire, how many units come and where, and what the wave is told about them.
 * Place puts the tested node into a landscape and starts the battle, the test may still adjust the
 * component, and stepping the battle then makes it act. Results are read from the battle's enemies
 * and drops and from the wave's counters.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/fixture/Scripted.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/spawning/ActivateUnitActionTrigger.h"
#include "battle/runtime/spawning/UnitSpawnPoint.h"
#include "core/interfaces/IStaticCondition.h"

namespace game {

namespace {

class SpawnPointTest : public BattleTest {
protected:
    /// Starts a battle on a landscape with one more node, which has not started yet.
    template <class T = UnitSpawnPoint>
    T& Place(const std::string& node) {
        // The node text consists of JSON members without outer braces, because it is spliced in
        // behind the name.
        UseLandscape(R"({"Template": "Levels/Tests/Flat", "Children": [{"Name": "Point", )" + node + "}]}");
        // The reference belongs to the battle just started; another call starts a new battle and
        // gives a new component.
        return *StartBattle().Arena->Landscape->GetComponentInChildren<T>();
    }

    static ArenaWave& TheWave() { return *TheBattle().Arena->CurrentWave; }
    static size_t Enemies() { return TheBattle().Enemies.size(); }
};

// Three batches of two units at two offsets make 12, which the wave counts before the first unit
// appears. The condition and the delay of 0.5 seconds each put the first batch at about 1 second,
// and the others follow 1 second apart.
TEST_F(SpawnPointTest, CountedBatchesComeOnceForEachScatteredOffset) {
    const UnitSpawnPoint& point = Place(R"("Position": [8, 0],
        "Scatter": {"ScatteredPositions": [[0, -6], [0, 6]], "Randomize": {"$type": "RandomPointInMinMaxRadius", "Radius": [0, 2]}},
        "UnitSpawnPoint": {"Unit": "Tests/Battle/Dummy", "Count": 3, "UnitsAtPack": 2, "Condition": 0.5, "StartDelay": 0.5,
                           "SpawnInterval": 1, "CountInLevelGoal": true})");
    StepSeconds(0.9f);
    EXPECT_EQ(point.RemainUnits, 12);
    EXPECT_EQ(TheWave().TotalEnemiesCount, 12);
    StepSeconds(0.3f);
    ASSERT_EQ(Enemies(), 4u);
    // The last unit of the batch belongs to the second offset, (8, 0) + (0, 6), and is scattered
    // around it by at most 2.
    EXPECT_LT(Vector2::Distance(TheBattle().Enemies[3]->Transform->Position, {8, 6}), 3.0f);
    EXPECT_FALSE(TheWave().AllSpawnsNeedKillCompleted());

    TheBattle().DestroyUnit(*TheBattle().Enemies[0]);
    StepSeconds(2.2f);
    EXPECT_EQ(TheWave().ActiveEnemiesCount, 11);
    // This asks whether the spawning is done, not the killing: 11 enemies are still alive.
    EXPECT_TRUE(TheWave().AllSpawnsNeedKillCompleted());
}

// The point has no position of its own and so lies at the origin, where the hero stands. The
// blocked unit leaves both counters at 0, with or without a spawn mark; were it still counted, the
// wave would wait for an enemy that never comes.
TEST_F(SpawnPointTest, ASpawnThatTheHeroBlocksIsSpent) {
    for (const std::string markTime : {"0", "0.2"}) {
        const UnitSpawnPoint& point =
            Place(R"("UnitSpawnPoint": {"Unit": "Tests/Battle/Dummy", "CountInLevelGoal": true, "SpawnMarkTime": )" +
                  markTime + "}");
        StepSeconds(0.5f);
        EXPECT_EQ(Enemies(), 0u);
        EXPECT_EQ(std::pair(point.RemainUnits, point.ActiveUnits), std::pair(0, 0));
        EXPECT_TRUE(TheWave().AllSpawnsNeedKillCompleted());
    }
}

TEST_F(SpawnPointTest, AnUnmetConditionHoldsBatchesBackAndTheWavesEndStopsThem) {
    struct Gate final : IStaticCondition {
        int Passes = 0;
        // Each question uses up a pass, and refusals push the count below zero. The test therefore
        // assigns Passes instead of adding to it.
        bool IsMet() override { return Passes-- > 0; }
    };
    UnitSpawnPoint& point =
        Place(R"("Position": [8, 0], "UnitSpawnPoint": {"Unit": "Tests/Battle/Dummy", "Count": 5})");
    const auto gate = New<Gate>();
    std::string trace;
    point.SpawnCondition = gate;
    point.UnitAction = Scripted::Note(trace, "x");
    Step(5);
    EXPECT_EQ(Enemies(), 0u);
    // Two passes bring two units in a single step, so the condition is asked again after each
    // batch until it refuses.
    gate->Passes = 2;
    Step();
    EXPECT_EQ(trace, "xx");

    // Passes and three of the five units are left, so only the completed wave can be what stops
    // them.
    gate->Passes = 9;
    TheBattle().WaveCompleted = true;
    Step(5);
    EXPECT_EQ(Enemies(), 2u);
}

TEST_F(SpawnPointTest, ItsOverridesGoBeforeThoseOfTheArena) {
    UseSpawn(
        R"({"Wave": {}, "EnemiesSpawnConfig": {"Overrides": [{"Enemy": "Tests/Battle/Dummy", "Stats": {"Health": 50}}]}})");
    // The path "." points at the node itself, which carries the overrides. Their 70 health wins
    // over the arena's 50.
    Place(R"("Position": [8, 0], "UnitSpawnPoint": {"Unit": "Tests/Battle/Dummy", "Overrides": "."},
             "UnitSpawnOverrides": {"EnemyOverrides": [{"Enemy": "Tests/Battle/Dummy", "Stats": {"Health": 70}}]})");
    Step(2);
    EXPECT_EQ(TheBattle().Enemies.at(0)->Health->Health, 70.0f);
}

TEST_F(SpawnPointTest, AZoneFiresOnceUnlessItIsToldToRepeat) {
    for (const bool repeats : {false, true}) {
        Place<SpawnTrigger>(std::string(R"("Position": [10, 10],
            "Children": [{"Name": "Trigger", "Position": [-20, 0], "Layer": "HeroTrigger",
                          "CircleCollider": {"IsTrigger": true}, "OnTriggerEnter2DDelegate": {}}],
            "DropSpawnPoint": {"Drop": "Tests/Battle/Coin", "AtPack": 0, "Condition": {
                "$type": "SpawnTrigger::HeroEnterZone", "Trigger": "Trigger", "MultipleTimes": )") +
                            (repeats ? "true}}" : "false}}"));
        // The zone lies at (10, 10) + (-20, 0) = (-10, 10), so the hero enters it twice and leaves
        // it in between. The steps after each teleport let the physics notice the change.
        for (const Vector2 position : {Vector2{0, 0}, {-10, 10}, {0, 0}, {-10, 10}}) {
            TheHero().Transform->Teleport(position);
            Step(3);
        }
        EXPECT_EQ(TheBattle().Drops.size(), repeats ? 2u : 1u);
    }
}

TEST_F(SpawnPointTest, AZoneWithoutItsTriggerIsReportedAndCanBeSetUp) {
    SpawnTrigger& trigger = Place<SpawnTrigger>(R"("SpawnTrigger": {})");
    const auto zone = New<SpawnTrigger::HeroEnterZone>();
    // Set before the first step, while the node has not started, so the missing trigger is met at
    // the start.
    trigger.Condition = zone;
    Step();
    EXPECT_TRUE(TakeError("Trigger collider not exist"));

    // Builds the missing collider as a child node on the hero's trigger layer and links it to the
    // zone.
    trigger.OnChangeSettings();
    EXPECT_TRUE(zone->Trigger);
    EXPECT_EQ(trigger.GetTransform().Find("TriggerCoollider")->GetSceneObject().Layer(),
              Battle::Config->Layers.HeroTrigger);
}

TEST_F(SpawnPointTest, RegisteredActionsRunAtEveryActivationButNotOnAReusedUnit) {
    auto& trigger = Place<ActivateUnitActionTrigger>(R"("ActivateUnitActionTrigger": {"Condition": 0.2})");
    Unit& first = SpawnEnemy({5, 0});
    std::string trace;
    trigger.Register(first, Scripted::Note(trace, "a"), {});
    trigger.Register(SpawnEnemy({-5, 0}), Scripted::Note(trace, "b"), {});
    StepSeconds(0.3f);
    TheBattle().DestroyUnit(first);
    // The timed activation has already noted "ab". By now the first unit is destroyed, so its
    // action is skipped and only "b" is added.
    trigger.Activate();
    EXPECT_EQ(trace, "abb");
}

}

}
