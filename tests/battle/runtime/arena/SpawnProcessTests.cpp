/*
 * Checks how a spawn process is scaled, typed, timed and mixed with special units. Most tests go
 * through Play, which writes a spawn, starts a battle on it and hands back the running process;
 * they then step time and count units. A process takes its limits and totals from the battle
 * settings and configuration, so tests change these before calling Play. The scaling test needs no
 * battle and works on the process configuration alone.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/arena/SpawnProcess.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "engine/format/Format.h"

namespace game {

namespace {

using Type = SpawnProcess::SpawnType;

class SpawnProcessTest : public BattleTest {
protected:
    /// Starts a wave of one process, whose units appear at once and far from the hero.
    SpawnProcess& Play(const std::string& process, const std::string& wave = "") {
        // The wave text is spliced in ahead of "SpawnProcesses", so it must end with a comma when
        // it isn't empty. A wave of 600 seconds outlasts the tests, which keeps its end from
        // interfering.
        UseSpawn(R"({"EnemiesSpawnConfig": {"SpawnMarkTime": 0, "DistanceToHero": [6, 12]},
                     "Wave": {"WaveDuration": 600, "DisablePushSpawn": true, )" +
                 wave + R"("SpawnProcesses": [)" + process + "]}}");
        // The process belongs to the battle just started. A test that calls Play again must use
        // the new reference.
        return *StartBattle().Arena->CurrentWave->SpawnProcesses.at(0);
    }

    // Counts by asset name over all units, not just enemies, so neutral units such as safes are
    // found too. A unit without a configuration is passed over before its name is read.
    static int CountOf(std::string_view name) {
        const std::vector<Ref<Unit>>& units = TheBattle().Units;
        return static_cast<int>(std::count_if(units.begin(), units.end(), [name](const Ref<Unit>& unit) {
            return unit->Config && unit->Config->AssetName() == name;
        }));
    }
};

TEST_F(SpawnProcessTest, ScalingGoesToTheSpawnsFirstAndThenToTheGroup) {
    struct Case {
        int Spawns, Count;
        SpawnProcessScaleData Scale;
        int ScaledSpawns, ScaledCount;
        float StartTime, Interval;
    };
    // The first scale goes to the number of spawns and to the start time: 4 spawns at 4 s by 1.5
    // give 6 at 6 s. Halves round to even, so 1.5 and 2.5 both become 2. A single spawn can't
    // carry the scale, so its group grows instead, 4 to 8. The second scale stretches the
    // interval, 2 to 6. With the flag set, 10 spawns replace 5, the start stays at 4 and the
    // interval halves to 1. Zero still leaves one unit, and a negative scale changes nothing.
    const Case cases[] = {
        {4, 3, {1.5f}, 6, 3, 6.0f, 2.0f},       {3, 2, {0.5f}, 2, 2, 2.0f, 2.0f},
        {5, 1, {0.5f}, 2, 1, 2.0f, 2.0f},       {1, 4, {0.1f}, 1, 1, 0.4f, 2.0f},
        {1, 4, {2.0f, 3.0f}, 1, 8, 8.0f, 6.0f}, {5, 1, {2.0f, 1.0f, true}, 10, 1, 4.0f, 1.0f},
        {5, 3, {0.0f, 0.0f}, 1, 1, 0.0f, 0.0f}, {5, 3, {-1.0f, 9.0f}, 5, 3, 4.0f, 2.0f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(Format("{0} of {1} by {2}", each.Spawns, each.Count, each.Scale.Scale));
        const auto original =
            Parse<SpawnProcessConfig>(R"({"StartTime": 4, "SpawnInterval": 2, "EnemiesGroup": "Tests/Battle/Dummy"})");
        original->SpawnsCount = each.Spawns;
        original->EnemiesGroup->Count = each.Count;

        const Ref<SpawnProcessConfig> scaled = original->CloneScaled(each.Scale);
        EXPECT_EQ(scaled->SpawnsCount, each.ScaledSpawns);
        EXPECT_EQ(scaled->EnemiesGroup->Count, each.ScaledCount);
        EXPECT_FLOAT_EQ(scaled->StartTime, each.StartTime);
        EXPECT_FLOAT_EQ(scaled->SpawnInterval, each.Interval);
        // The group is held by reference, so a shallow copy would carry the scaled count back into
        // the original. For the first case the total must still be 4 * 3 = 12.
        EXPECT_EQ(original->TotalUnitsCount(), each.Spawns * each.Count);
    }
}

TEST_F(SpawnProcessTest, ItsTypeFollowsTheEnemyAndTheGroupSize) {
    Battle::Config->Drop.DropUnit = UnitConfigRef("Tests/Arena/Safe");
    // The same enemy moves from Emission to Groups once a spawn holds two groups. A bare string
    // stands for a process with just that enemy.
    const std::pair<const char*, Type> cases[] = {
        {R"("Tests/Battle/Dummy")", Type::Emission},
        {R"({"GroupsCountPerSpawn": 2, "EnemiesGroup": "Tests/Battle/Dummy"})", Type::Groups},
        {R"("Tests/Arena/Elite")", Type::Elites},
        {R"("Tests/Arena/Boss")", Type::Boss},
        {R"({"EnemiesGroup": {"Enemy": "Tests/Arena/Neutral", "Count": 3}})", Type::Tree},
        {R"("Tests/Arena/Safe")", Type::Tree},
    };
    for (const auto& [json, type] : cases) {
        const SpawnProcess& process = Play(json);
        EXPECT_EQ(process.Type, type) << json;
        // A Tree process is the one type whose units may be left alive when the wave completes.
        EXPECT_EQ(process.IsNeedKillToComplete, type != Type::Tree) << json;
    }
}

TEST_F(SpawnProcessTest, SpawnsOnItsTimerUntilNoneAreLeft) {
    const SpawnProcess& process = Play(R"({"StartTime": 1, "SpawnInterval": 2, "SpawnsCount": 2,
                                           "EnemiesGroup": {"Enemy": "Tests/Battle/Dummy", "Count": 3}})");
    // Spawns fall due at about 1 s and 3 s. The checks at 0.9, 2.9 and 3.2 s therefore see none,
    // the first three units, and all six.
    StepSeconds(0.9f);
    EXPECT_EQ(CountOf("Dummy"), 0);
    StepSeconds(2.0f);
    EXPECT_EQ(CountOf("Dummy"), 3);
    EXPECT_EQ(process.RemainedUnitsToSpawn(), 3);
    StepSeconds(0.3f);
    EXPECT_EQ(process.ActiveUnitsCount(), 6);
    // Completed means that nothing is left to spawn; the six units are still alive here.
    EXPECT_TRUE(process.IsCompleted);

    // The three seconds after the kill exceed the interval, so a spawn beyond the count of two
    // would show up as more than five units.
    Kill(*TheBattle().Enemies.front());
    StepSeconds(3.0f);
    EXPECT_EQ(process.ActiveUnitsCount(), 5);
    EXPECT_EQ(CountOf("Dummy"), 5);
}

TEST_F(SpawnProcessTest, SpawnsEarlyWhenItsUnitsAreGoneExceptBehindTheMenu) {
    for (const BattleType type : {BattleType::Main, BattleType::BattleInMainMenu}) {
        Settings->BattleType = type;
        // With an interval of 100 seconds the timer can't bring the second spawn within these few
        // steps. If it comes, it is because the field was emptied.
        const SpawnProcess& process = Play(R"({"SpawnInterval": 100, "SpawnsCount": 3, "GroupsCountPerSpawn": 2,
                                               "EnemiesGroup": "Tests/Battle/Dummy"})");
        Step(2);
        // Walks a copy, because destroying a unit takes it out of the list being read.
        for (const Ref<Unit>& enemy : std::vector(TheBattle().Enemies)) {
            TheBattle().DestroyUnit(*enemy);
        }
        Step(2);
        EXPECT_EQ(process.SpawnsDone, type == BattleType::Main ? 2 : 1);
    }
}

TEST_F(SpawnProcessTest, AnEmissionKeepsFiveOnTheFieldExceptForTheArcher) {
    for (const BattleType type : {BattleType::Main, BattleType::Archer}) {
        Settings->BattleType = type;
        SpawnProcess& process =
            Play(R"({"SpawnInterval": 100, "SpawnsCount": 20, "EnemiesGroup": "Tests/Battle/Dummy"})");
        // Calling the spawn step by hand gets round the timer: six units appear and four are
        // destroyed, which leaves two. In the main mode the process then refills to five at once,
        // while the archer's stays at two.
        for (int spawn = 0; spawn < 6; ++spawn) {
            process.DoSpawnStep();
        }
        for (int kill = 0; kill < 4; ++kill) {
            TheBattle().DestroyUnit(*TheBattle().Enemies.front());
        }
        Step(10);
        EXPECT_EQ(process.ActiveUnitsCount(), type == BattleType::Main ? 5 : 2);
    }
}

TEST_F(SpawnProcessTest, TheWaveAndTheDynamicPowerScaleItsEnemies) {
    struct Double final : ISpawnDynamicPower {
        float GetPower(ArenaWave&) override { return 2.0f; }
    };
    Settings->DynamicPower = New<Double>();
    Play(R"("Tests/Battle/Dummy")", R"("HPScale": 1.5,)");
    Step(2);
    // The wave's scale and the dynamic power multiply: 1.5 * 2 = 3, which takes a base health of
    // 30 to 90.
    EXPECT_FLOAT_EQ(TheBattle().Enemies.at(0)->Health->Health, 90.0f);
}

TEST_F(SpawnProcessTest, OnlySpawnsBeforeTheDropsEndCarryRewards) {
    Battle::Config->EnemyPower()->ChangeEnemyPower.DropEndTime = 5.0f;
    const std::string process = R"({"StartTime": 1, "SpawnInterval": 2, "SpawnsCount": 9, "GroupsCountPerSpawn": 3,
                                    "EnemiesGroup": "Tests/Battle/Dummy"})";
    // Spawns are due at 1, 3, 5 seconds and so on. Only those at 1 and 3 come before the limit of
    // 5, as the one exactly on it is left out, so 2 * 3 = 6 units count. The archer mode ignores
    // the limit and counts 9 * 3 = 27.
    EXPECT_EQ(Play(process).TotalUnitsForDropCount, 6);
    Settings->BattleType = BattleType::Archer;
    EXPECT_EQ(Play(process).TotalUnitsForDropCount, 27);
}

TEST_F(SpawnProcessTest, FeaturesTurnSomeSafesIntoDiamondOnesAndLooters) {
    Battle::Config->Drop.DropUnit = UnitConfigRef("Tests/Arena/Safe");
    Battle::Config->Drop.DropUnitDiamond = UnitConfigRef("Tests/Arena/Neutral");
    Battle::Config->Drop.LooterUnitDiamond = UnitConfigRef("Tests/Arena/Boss");
    ActiveArenaFeatures& features = *Settings->Features;
    // Differs from the looter in the drop configuration, so the count of "Elite" below proves that
    // the feature's own unit takes precedence.
    features.LooterUnitDiamond = UnitConfigRef("Tests/Arena/Elite");
    const std::string safes = R"({"SpawnsCount": 10, "EnemiesGroup": "Tests/Arena/Safe"})";

    features.DiamondSafesRate = 0.05f;
    // A share of 10 * 0.05 = 0.5 still yields one diamond safe. The number is fixed when the
    // battle starts, before any step.
    EXPECT_EQ(Play(safes).DiamondSafesSpawnsLeft, 1);

    features.DiamondSafesRate = 0.4f;
    features.LooterDiamondSafesRate = 0.25f;
    features.SafesSpawnCountAddMultiplier = 1;
    Play(safes);
    Step(15);
    // The multiplier adds 10 spawns to the 10 configured. Of these 20, 0.4 or 8 are diamond ones,
    // and a quarter of those 8 become looters. That leaves 12 plain safes, 6 diamond safes and 2
    // looters.
    EXPECT_EQ(CountOf("Safe"), 12);
    EXPECT_EQ(CountOf("Neutral"), 6);
    EXPECT_EQ(CountOf("Elite"), 2);
}

}

}
