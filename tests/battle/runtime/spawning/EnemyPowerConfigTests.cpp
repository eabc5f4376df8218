/*
 * Checks the table by which enemies gain damage and speed, either with battle time or with a
 * level, and the check that refuses a faulty table. The tests write into the battle config's own
 * table and then ask it for scales, or let the module act on spawned units while the battle steps.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "battle/units/unit/IUnitMove.h"

#include <functional>

namespace game {

namespace {

class EnemyPowerConfigTest : public BattleTest {
protected:
    // Bound after the BattleTest base is constructed, so Battle::Config needs its table by then.
    // Writes go straight to the table the battle uses.
    EnemyPowerConfig& Power = *Battle::Config->EnemyPower();
};

// Growth counts whole steps since StartTime: at 55 seconds (55 - 30) / 10 gives 2, so damage is 10
// * 1.2 and speed 2 * 1.2. At 200 both limits hold, and they read differently: 0.3 limits the
// growth, giving 2 * 1.3, while 1.5 limits the whole factor, giving 10 * 1.5. One resurrection
// takes 20 seconds off, and 35 has no full step. Bosses and the Archer battle keep their base
// scales, and the main menu battle uses none.
TEST_F(EnemyPowerConfigTest, NewEnemiesGrowWithBattleTime) {
    Power.ChangeEnemyPower = {.StartTime = 30,
                              .StepTime = 10,
                              .ChangeSpeed = 0.1f,
                              .ChangeDamage = 0.1f,
                              .ChangeSpeedMax = 0.3f,
                              .ChangeDamageMax = 1.5f};
    Power.GlobalSpeedScale = 2.0f;
    Power.ResurectionTimeRollback = 20.0f;
    Settings->Scale.Damage = 10.0f;
    Settings->Scale.BossDamage = 7.0f;
    struct Case {
        BattleType Type;
        float Time;
        int Resurrections;
        bool Boss;
        float Damage, Speed;
    };
    const Case cases[] = {
        {BattleType::Main, 30, 0, false, 10, 2},
        {BattleType::Main, 55, 0, false, 12, 2.4f},
        {BattleType::Main, 200, 0, false, 15, 2.6f},
        {BattleType::Main, 55, 1, false, 10, 2},
        {BattleType::Main, 200, 0, true, 7, 2},
        {BattleType::Archer, 200, 0, false, 10, 2},
        {BattleType::BattleInMainMenu, 200, 0, false, 1, 1},
    };
    for (const Case& each : cases) {
        // Names the failing case by its index.
        SCOPED_TRACE(&each - cases);
        Settings->BattleType = each.Type;
        // The time is set on the battle just started, since each case begins a new one.
        StartBattle().Time = each.Time;
        TheStats().Resurrections = each.Resurrections;
        EXPECT_FLOAT_EQ(Power.GetDamageScale(each.Boss), each.Damage);
        EXPECT_FLOAT_EQ(Power.GetSpeedScale(each.Boss), each.Speed);
    }
}

TEST_F(EnemyPowerConfigTest, TheModuleSpeedsUpLivingEnemiesButNotBosses) {
    Power.ChangeEnemyPower = {.StartTime = 1, .StepTime = 1, .ChangeSpeed = 0.25f, .ChangeSpeedMax = 1.4f};
    Battle::Config->Modules = {Parse<IBattleModuleCreator>(R"({"$type": "EnemyPowerConfig::Module"})")};
    StartBattle();
    const Unit& basic = SpawnEnemy({5, 0});
    const Unit& boss = SpawnEnemy({-5, 0}, R"({"Type": "Boss"})");
    // The checks fall at 0.9, 1.8, 2.7 and 3.6 seconds. The limit of 1.4 does not clip a step:
    // from 1.25 the factor still goes to 1.5, which makes 3.0, and then stays.
    for (const float speed : {2.0f, 2.5f, 3.0f, 3.0f}) {
        StepSeconds(0.9f);
        EXPECT_FLOAT_EQ(basic.Move->Speed(), speed);
    }
    EXPECT_EQ(boss.Move->Speed(), 2.0f);
}

TEST_F(EnemyPowerConfigTest, TheLevelTableInterpolatesAndExtrapolatesFromItsLastPair) {
    Power.PowerThresholds = {{1, 1, 0.5f}, {10, 2, 2}, {20, 4, 8}};
    // Level 5 lies 4/9 of the way from 1 to 2. Beyond the table the last pair's slope of 0.2 a
    // level applies, even below the first row: level 0 gives 2 - 10 * 0.2 = 0.
    for (const auto& [level, coeff] : {std::pair(5, 1.444444f), {15, 3}, {20, 4}, {25, 5}, {0, 0}}) {
        EXPECT_NEAR(Power.GetPowerCoeff(level), coeff, 1e-5f) << level;
    }
    // The scale change is not interpolated; a row holds until the next one and the end rows hold
    // beyond the table. From 9 to 11 it adds 0.5 from below level 10 and 2 from there on, and the
    // reverse way negates the sum.
    EXPECT_EQ(Power.GetScaleChangeFromLevel(0), 0.5f);
    EXPECT_EQ(Power.GetScaleChangeFromLevel(99), 8.0f);
    EXPECT_EQ(Power.GetScaleChangeFromLevel(9, 11), 2.5f);
    EXPECT_EQ(Power.GetScaleChangeFromLevel(11, 9), -2.5f);

    // A single row leaves no pair to take a slope from.
    Power.PowerThresholds.resize(1);
    EXPECT_ANY_THROW(Power.GetPowerCoeff(1));
}

// A campaign table divides the arenas' power by its balance and spreads the eased spawn intervals over a range of
// levels: an empty range once let every enemy of the first levels come at once.
TEST_F(EnemyPowerConfigTest, ACampaignTableNeedsItsBalanceAndItsSpawnIntervalRange) {
    // Restores a valid table before each fault, so that a refusal can come only from the one
    // change made to it.
    const auto balance = [this] {
        Power.PowerThresholds = {{1, 1, 150}, {10, 1, 250}};
        Power.BalanceCoeff = 2000;
        Power.SpawnIntervalScale = {.Min = 1, .Max = 1.25f, .MinLevels = 0, .MaxLevels = 5};
    };
    balance();
    EXPECT_NO_THROW(Power.CheckContent());
    // A range that runs downwards still spreads the intervals, shortening them as the hero pulls ahead.
    Power.SpawnIntervalScale.MinLevels = 5;
    Power.SpawnIntervalScale.MaxLevels = 0;
    EXPECT_NO_THROW(Power.CheckContent());

    const std::function<void(EnemyPowerConfig&)> faults[] = {
        [](EnemyPowerConfig& table) { table.BalanceCoeff = 0; },
        [](EnemyPowerConfig& table) { table.SpawnIntervalScale.MaxLevels = 0; },
        [](EnemyPowerConfig& table) { table.SpawnIntervalScale.MinLevels = table.SpawnIntervalScale.MaxLevels = 3; },
        [](EnemyPowerConfig& table) { table.BalanceCoeff = -2000; },
        [](EnemyPowerConfig& table) { table.SpawnIntervalScale = {}; },
        [](EnemyPowerConfig& table) { table.SpawnIntervalScale.Max = 0; },
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(&fault - faults);
        balance();
        fault(Power);
        EXPECT_ANY_THROW(Power.CheckContent());
    }
}

}

}
