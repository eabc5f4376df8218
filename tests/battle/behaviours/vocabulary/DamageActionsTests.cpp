/*
 * Checks actions that take or give health, set off explosions and throw drops. A spawned enemy has
 * 30 health and the hero 100 unless a test sets other stats, and the expected values follow from
 * those figures. Tests apply an action, step the battle where the effect needs time, and then read
 * health, the trace or the battle's drops.
 */
#include "battle/behaviours/vocabulary/VocabularyTest.h"

#include "battle/behaviours/vocabulary/actions/DropActions.h"
#include "battle/units/effects/Drop.h"

namespace game {

namespace {

using DamageActionsTest = VocabularyTest;

TEST_F(DamageActionsTest, ChangeHealthAsConfigured) {
    // Each enemy starts its row at 20 of 30 health. Percentages are taken from the maximum: 10
    // percent is 3, giving 17 for damage and 23 for Heal. Kill acts as damage of the health left,
    // so a multiplier of -0.5 halves 20 to 10. HealAmount stops at 30, and SetMaxHealth keeps the
    // share: 20 of 30 becomes 40 of 60.
    const struct {
        const char* Kind;
        const char* Fields;
        float Health;
    } cases[] = {
        {"Damage", R"("Value": 5)", 15},
        {"DamageByUnitHealthPercent", R"("Percent": 10)", 17},
        {"Kill", "", 0},
        {"List", R"("Actions": ["LockInstanKill", "Kill"])", 20},
        {"List", R"("Actions": ["SetCanNotDie", "Kill"])", 1},
        {"List", R"("Actions": ["SetIgnoreDamage", "Kill"])", 20},
        {"List", R"("Actions": ["SetInfiniteHealth", "Kill"])", 20},
        {"List", R"("Actions": [{"$type": "UnitActions::AddDamageMultipayer", "Value": -0.5}, "Kill"])", 10},
        {"HealValue", R"("Value": 4)", 24},
        {"Heal", R"("Percent": 10)", 23},
        {"Heal2", R"("Percent": 20)", 26},
        {"HealAmountFromVariable", "", 20},
        {"HealAmount", R"("Amount": 50)", 30},
        {"SetHealth", R"("Value": 7)", 7},
        {"SetHealth", R"("Value": 25)", 25},
        {"SetMaxHealth", R"("Value": 60)", 40},
        {"HealthUp", R"("ToPercent": 50)", 30},
    };
    for (const auto& [kind, fields, health] : cases) {
        Unit& enemy = SpawnEnemy({5, 0});
        Hit(enemy, 10);
        Apply(kind, fields, enemy);
        EXPECT_FLOAT_EQ(enemy.Health->Health, health) << kind << fields;
    }
}

TEST_F(DamageActionsTest, CritsComeFromTheHeroWhoeverDeals) {
    Unit& dealer = SpawnEnemy({5, 0});
    // The dealer strikes the hero, yet the crit comes from the hero's own stats: a CritChance of
    // 100 gives 2, and MegaCritChance on top raises it to 4.
    const auto hit = [&](const char* fields) {
        ApplyAction(Kind("UnitActions::Damage", fields), TheHero(), dealer);
        return TheHero().Health->LastDamage.Crit;
    };
    EXPECT_EQ(hit(R"("Value": 1)"), 0);
    TheHero().Stats->CritChance = 100;
    EXPECT_EQ(hit(R"("Value": 1)"), 2);
    TheHero().Stats->MegaCritChance = 100;
    EXPECT_EQ(hit(R"("Value": 1)"), 4);
    EXPECT_EQ(hit(R"("Value": 1, "CheckCrit": false)"), 0);

    const float health = TheHero().Health->Health;
    Apply("LockAttack", R"("LockId": "Stun")", dealer);
    hit(R"("Value": 1)");
    EXPECT_EQ(TheHero().Health->Health, health);
}

TEST_F(DamageActionsTest, AnExplosionSparesItsOwnerAndChainsActions) {
    Unit& near = SpawnEnemy({2, 0});
    Unit& far = SpawnEnemy({9, 0});
    Step();
    ApplyToHero("AddExplosionAction", R"("Action": "NoteB")");
    const char* blast =
        R"("Range": 3, "Damage": 10, "Force": 5, "UnitAction": "NoteA", "UnitLayerMask": ["Hero", "Enemy"])";
    // The hero is in the layer mask but owns the blast, so it keeps its 100 health. NoteA runs for
    // the enemy hit, and NoteB follows from the hero's explosion action.
    Apply("Explosion", blast, TheHero());
    Step(3);
    EXPECT_EQ(TakeTrace(), "ab");
    EXPECT_EQ(near.Health->Health, 20);
    EXPECT_GT(near.Transform->Position.X, 2.1f);
    EXPECT_EQ(far.Health->Health, 30);
    EXPECT_EQ(TheHero().Health->Health, 100);

    // Owned by the near enemy, the blast costs the hero 10 and does not run the hero's NoteB.
    ApplyAction(Kind("UnitActions::Explosion", blast), near, near);
    EXPECT_EQ(TakeTrace(), "a");
    EXPECT_EQ(TheHero().Health->Health, 90);

    RunExecutor(Kind("UnitActions::Explosion", blast), {9, 0}, [] { Trace += "."; });
    Step();
    EXPECT_EQ(TakeTrace(), "ab.");
    EXPECT_EQ(far.Health->Health, 20);
}

TEST_F(DamageActionsTest, AnExplosionLetsGoOfAUnitThatItsHitRemoved) {
    Unit& fragile = SpawnEnemy({2, 0});
    Step();
    // The unit is destroyed in answer to the blast's own damage, so neither the UnitAction nor the
    // explosion action may run on it afterwards.
    Apply("Events::OnDamageReceived", R"("ReceiverAction": "DestroyUnit", "HealthPercent": "any")", fragile);
    ApplyToHero("AddExplosionAction", R"("Action": "NoteB")");
    Apply("Explosion", R"("Range": 3, "Damage": 1, "Force": 0, "UnitAction": "NoteA")", TheHero());
    EXPECT_TRUE(TheBattle().Enemies.empty());
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(DamageActionsTest, ASpawnerActsAtEachShareOfLostHealth) {
    Unit& spawner = SpawnEnemy({5, 0}, R"({"Stats": {"Health": 100}})");
    Apply("SpawnerSpawnOnDamage", R"("Action": "NoteA")", spawner);
    // The counts fit shares of a quarter: 60 lost passes 25 and 50, 80 passes 75, and the overkill
    // of 500 passes just the last one.
    Hit(spawner, 60);
    EXPECT_EQ(TakeTrace(), "aa");
    Hit(spawner, 20);
    EXPECT_EQ(TakeTrace(), "a");
    Hit(spawner, 500);
    EXPECT_EQ(TakeTrace(), "a");

    Unit& sevenfold = SpawnEnemy({8, 0});
    Apply("SpawnerSpawnOnDamage", R"("Action": "NoteA", "SpawnsCount": 7)", sevenfold);
    Kill(sevenfold);
    EXPECT_EQ(TakeTrace(), "aaaaaa");
}

constexpr const char* kCoin = R"({"$type": "DropList", "Items": ["Tests/Battle/Coin"]})";

TEST_F(DamageActionsTest, FourHitsOfAFifthThrowDrops) {
    // Four hits of 20 take 80 of 100 health. SafePeriodicDrop gives one drop for a hit even though
    // it spans two steps of 10. Steps of 40 fit twice into 80, and with MaxDamagePercent 5 the
    // four hits count as 20, a single step. No time passes between the hits, so an interval of 1
    // lets one drop through.
    const struct {
        const char* Kind;
        const char* Fields;
        size_t Drops;
    } cases[] = {
        {"SafePeriodicDrop", R"("HealthPercent": 10)", 4},
        {"SafePeriodicDrop", R"("HealthPercent": 10, "MinDropInterval": 1)", 1},
        {"DropEveryDamage", R"("DropEveryHit": true)", 4},
        {"DropEveryDamage", R"("DropEveryHit": true, "MinDropInterval": 1)", 1},
        {"DropEveryDamage", R"("HealthPercent": 40)", 2},
        {"DropEveryDamage", R"("HealthPercent": 20, "MaxDamagePercent": 5)", 1},
        {"DropEveryDamage2", R"("HealthPercent": 40, "FallDisance": 1, "RandomFallMultiplayer": [0.5, 1])", 2},
        {"DropEveryDamage2", R"("DropEveryHit": true, "Condition": "Flying")", 0},
    };
    for (const auto& [kind, fields, drops] : cases) {
        StartBattle();
        // Moves past the interval of 1 second before the first hit, so the time since the battle's
        // start cannot hold back the expected drop.
        StepSeconds(1.1f);
        Unit& safe = SpawnEnemy({10, 0}, R"({"Stats": {"Health": 100}})");
        Apply(kind, std::string(fields) + R"(, "Drop": )" + kCoin, safe);
        for (int hit = 0; hit < 4; ++hit) {
            Hit(safe, 20);
        }
        Step(5);
        EXPECT_EQ(TheBattle().Drops.size(), drops) << kind << fields;
    }
}

TEST_F(DamageActionsTest, APeriodicDropWithoutAStepDoesNothing) {
    const auto action = Parse<UnitActions::SafePeriodicDrop>(std::string(R"({"Drop": )") + kCoin + "}");
    action->HealthPercent = 0;
    Unit& safe = SpawnEnemy({10, 0});
    action->Apply(safe, {});
    Hit(safe, 10);
    EXPECT_TRUE(TakeError("HealthPercent above 0"));
    EXPECT_EQ(safe.Health->Health, 20);
    EXPECT_TRUE(TheBattle().Drops.empty());
}

TEST_F(DamageActionsTest, ThrownItemsLandAtTheirDistanceAndAMagnetFetchesThem) {
    // Equal bounds fix the random distance at 3, so the item lies at least 7 from the origin,
    // beyond the magnet's Range of 5 but within reach once no Range is given.
    Apply("DropItems", std::string(R"("FallDistance": [3, 3], "Items": )") + kCoin, SpawnEnemy({10, 0}));
    StepSeconds(2);
    ASSERT_EQ(TheBattle().Drops.size(), 1u);
    EXPECT_NEAR(Vector2::Distance(TheBattle().Drops[0]->GetTransform().Position2D(), {10, 0}), 3, 0.1);

    ApplyToHero("CollectAllDrop", R"("Range": 5)");
    StepSeconds(2);
    EXPECT_EQ(TheStats().GetDropCollectedCount(), 0);
    ApplyToHero("CollectAllDrop");
    StepSeconds(2);
    EXPECT_EQ(TheStats().GetDropCollectedCount(), 1);
}

}

}
