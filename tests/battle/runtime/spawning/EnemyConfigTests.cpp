/*
 * Checks what an EnemyConfig makes of a unit: its health, touch damage, actions and drops once
 * settings, spawn context and overrides have been applied, and which unit a spawn hands out when
 * some were destroyed or prepared before. A typical test shapes a kind, starts a battle, spawns
 * through CreateUnit and reads the unit or the battle's statistics. The expected values build on
 * the 30 health that an unchanged enemy has here.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/fixture/Scripted.h"
#include "battle/runtime/arena/EnemiesSpawnConfig.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/SpawnContext.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UtilsUnitConfig.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/effects/IUnitDrop.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/UnitActionTrigger.h"
#include "engine/math/Random.h"

#include <set>

namespace game {

namespace {

class EnemyConfigTest : public BattleTest {
protected:
    // The changes are spliced in after a comma, so they have to be JSON members without their
    // outer braces.
    static Ref<SpawnContext> Overriding(const std::string& changes) {
        const auto context = New<SpawnContext>();
        context->EnemyOverrides = New<EnemyOverridesData>(
            *Parse<EnemyOverridesConfig>(R"({"Enemy": "Tests/Battle/Dummy", )" + changes + "}"));
        return context;
    }

    static bool HasTouch(const Unit& unit) {
        return static_cast<bool>(unit.Transform->Body->GetComponentInChildren<UnitActionTrigger>());
    }
};

// Health is the base times the setting for the class times the context's scale: 30 * 2 * 1.5 = 90,
// and 30 * 5 * 1 = 150 for the boss. A context scale of 0 counts as no scale, which leaves 30 * 2
// = 60. Health counted in hits stays 3 in spite of the scale of 4.
TEST_F(EnemyConfigTest, HealthIsScaledByItsClassAndItsContextUnlessItCountsHits) {
    Settings->Scale.Hp = 2.0f;
    Settings->Scale.BossHp = 5.0f;
    StartBattle();
    const std::tuple<const char*, float, float> cases[] = {
        {"{}", 1.5f, 90.0f},
        {"{}", 0.0f, 60.0f},
        {R"({"Type": "Boss"})", 1.0f, 150.0f},
        {R"({"Stats": {"Health": 3, "HealthAsHits": true}})", 4.0f, 3.0f},
    };
    for (const auto& [changes, scale, health] : cases) {
        const auto context = New<SpawnContext>();
        context->HPScale = scale;
        EXPECT_EQ(TheBattle().CreateUnit(*MakeEnemy(changes), {5, 5}, context)->Health->Health, health) << changes;
    }
    // Three of the four cases are of the default type, and the boss is counted in the last slot.
    EXPECT_EQ(TheStats().SpawnByEnemyType, (std::array{3, 0, 1}));
}

TEST_F(EnemyConfigTest, UnitsArePooledByWhetherTheyHurtAndForOneBattle) {
    const Ref<EnemyConfig> kind = MakeEnemy();
    const Ref<Unit> harmless = StartBattle().CreateUnit(*kind, {5, 0});
    EXPECT_FALSE(HasTouch(*harmless));
    // Leaves the unit at 20 of 30, so that the health check after its reuse shows a real reset.
    Hit(*harmless, 10.0f);
    TheBattle().DestroyUnit(*harmless);

    // The damage comes from the override alone, yet this unit needs a touch trigger that the
    // pooled one lacks, so the pooled one must not be handed out.
    const Ref<Unit> hurting = TheBattle().CreateUnit(*kind, {5, 0}, Overriding(R"("Stats": {"Damage": 5})"));
    EXPECT_NE(hurting, harmless);
    EXPECT_TRUE(HasTouch(*hurting));
    // Without the override the same kind is harmless again and gets the waiting unit back, with
    // fresh health and at the new position.
    EXPECT_EQ(TheBattle().CreateUnit(*kind, {-5, 0}), harmless);
    EXPECT_EQ(harmless->Health->Health, 30.0f);
    EXPECT_EQ(harmless->Transform->Position, (Vector2{-5, 0}));

    // The unit goes back to the pool first, so a new battle that still shared the old pool would
    // hand it out.
    TheBattle().DestroyUnit(*harmless);
    EXPECT_NE(StartBattle().CreateUnit(*kind, {5, 0}), harmless);
}

TEST_F(EnemyConfigTest, ItsTouchHurtsByTheScaleOfTheMomentAndAgainAfterItsCooldown) {
    StartBattle();
    // The first touch costs the hero 10. The next is due after 0.5 seconds, between the two
    // checks, and costs 10 * 2 = 20, because the damage scale is read at the touch and not at the
    // spawn.
    SpawnEnemy({0.9f, 0}, R"({"Stats": {"Damage": 10}, "TouchHeroCooldown": 0.5})");
    StepSeconds(0.4f);
    EXPECT_EQ(TheHero().Health->Health, 90.0f);

    Settings->Scale.Damage = 2.0f;
    StepSeconds(0.4f);
    EXPECT_EQ(TheHero().Health->Health, 70.0f);
}

// A switch without a value replaces the kind's action with nothing. The first unit therefore notes
// only its death and the second only its start.
TEST_F(EnemyConfigTest, AnOverrideSwitchHoldsEvenWithAnEmptyValue) {
    std::string trace;
    const Ref<EnemyConfig> kind = MakeEnemy();
    kind->InitAction = Scripted::Note(trace, "init ");
    kind->OnDeathAction = Scripted::Note(trace, "death ");
    StartBattle();
    Kill(*TheBattle().CreateUnit(*kind, {5, 0}, Overriding(R"("InitActionOverride": true)")));
    Step(2);
    Kill(*TheBattle().CreateUnit(*kind, {5, 0}, Overriding(R"("OnDeathActionOverride": true)")));
    Step(2);
    EXPECT_EQ(trace, "death init ");
}

// Entries for one enemy are not merged: the later one replaces the earlier whole. Health stays at
// 30 instead of 1, while the speed of 7 applies.
TEST_F(EnemyConfigTest, TheArenasLastOverrideForAnEnemyHolds) {
    UseSpawn(R"({"Wave": {}, "EnemiesSpawnConfig": {"Overrides": [
        {"Enemy": "Tests/Battle/Dummy", "Stats": {"Health": 1}}, {"Enemy": "Tests/Battle/Dummy", "Stats": {"Speed": 7}}]}})");
    const Ref<Unit> unit = StartBattle().CreateUnit(*Assets::Require<EnemyConfig>("Tests/Battle/Dummy"), {5, 0});
    EXPECT_EQ(unit->Health->Health, 30.0f);
    EXPECT_EQ(unit->Move->Speed(), 7.0f);
}

TEST_F(EnemyConfigTest, TwoOverridesOfOneUtilityUnitAreRefused) {
    const auto turret = New<UtilsUnitConfig>();
    Assets::Add("Turret", turret);
    const auto once = Parse<EnemiesSpawnConfig>(R"({"UtilsOverrides": [{"Unit": "Turret", "Health": 4}]})");
    EXPECT_EQ(once->GetOverrides(*turret)->Health, 4.0f);
    // Utility units differ from enemies here: a second entry is an error and not a replacement. It
    // surfaces at the lookup, after parsing has succeeded.
    const auto twice = Parse<EnemiesSpawnConfig>(R"({"UtilsOverrides": [{"Unit": "Turret"}, {"Unit": "Turret"}]})");
    EXPECT_ANY_THROW(twice->GetOverrides(*turret));
}

// Units built ahead wait switched off and leave the battle's draws alone. A spawn takes one only when no unit has come
// back, and it then draws what building a unit draws, so that a seeded battle runs as it did without them.
TEST_F(EnemyConfigTest, UnitsBuiltAheadAreTakenOnlyWhenNoneHasComeBack) {
    const Ref<EnemyConfig> prepared = MakeEnemy();
    // A second kind with the same content, so that building its unit gives the reference draws
    // without using up a prepared one.
    const Ref<EnemyConfig> plain = MakeEnemy();
    StartBattle();
    const Random::State start = Random::SaveState();
    prepared->PrepareUnits(3);
    EXPECT_EQ(Random::SaveState(), start);
    TheBattle().CreateUnit(*plain, {5, 0});
    const Random::State afterBuilding = Random::SaveState();

    // Rewinds to the state before the plain unit was built. Taking a prepared unit from there has
    // to end in the same random state as building one did.
    Random::RestoreState(start);
    const Ref<Unit> first = TheBattle().CreateUnit(*prepared, {5, 0});
    EXPECT_EQ(Random::SaveState(), afterBuilding);
    EXPECT_TRUE(first->Transform->Body->GetSceneObject().IsActiveInHierarchy());

    // The returned unit goes out before the two still prepared. Those serve the next two spawns,
    // and the fourth finds neither and needs a new unit.
    TheBattle().DestroyUnit(*first);
    EXPECT_EQ(TheBattle().CreateUnit(*prepared, {5, 0}), first);
    const Ref<Unit> second = TheBattle().CreateUnit(*prepared, {-5, 0});
    const Ref<Unit> third = TheBattle().CreateUnit(*prepared, {0, 5});
    const Ref<Unit> fourth = TheBattle().CreateUnit(*prepared, {0, -5});
    EXPECT_EQ((std::set<Unit*>{first.Get(), second.Get(), third.Get(), fourth.Get()}).size(), 4u);
}

TEST_F(EnemyConfigTest, ItsDeathIsCountedAndThrowsItsDrops) {
    const std::string coin = R"({"$type": "OneItem", "Item": "Tests/Battle/Coin"})";
    const Ref<EnemyConfig> kind = Assets::Require<EnemyConfig>("Tests/Battle/Dummy");
    kind->Drop = Parse<IUnitDrop>(coin);
    // DropAdditional makes the override's coin join the kind's own instead of replacing it. With
    // the coin added to the unit itself, the death throws three.
    const auto context = Overriding(R"("DropOverride": true, "DropAdditional": true, "Drop": )" + coin);
    const Ref<Unit> unit = StartBattle().CreateUnit(*kind, {10, 0}, context);
    unit->AddAdditionalDrop({kind->Drop});

    Kill(*unit);
    StepSeconds(1.0f);
    EXPECT_EQ(TheBattle().Drops.size(), 3u);
    EXPECT_EQ(TheStats().KillByEnemyType[0], 1);
}

}

}
