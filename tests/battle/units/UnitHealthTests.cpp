/*
 * Checks how a unit's health answers hits and heals: what a hit costs after defence, critical
 * factor and limits, the order in which its events fire, and what reaches the statistics and the
 * floating numbers. The fixture starts a battle, SpawnHealth gives a fresh enemy with a chosen
 * maximum, and the tests call ReceiveDamage or Heal on its health directly. Listeners may hit or
 * heal again from inside an event, so the order of steps within a hit matters to several tests.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hud/BattleStatistics.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/SpriteDigitsText.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitHealthChangeFx.h"
#include "battle/units/unit/Unit.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

class UnitHealthTest : public BattleTest {
protected:
    UnitHealthTest() { StartBattle(); }

    // The health belongs to a newly spawned enemy, so flags set on it do not reach another case.
    static UnitHealth& SpawnHealth(int maxHealth = 1000) {
        return *SpawnEnemy({5, 0}, R"({"Stats": {"Health": )" + std::to_string(maxHealth) + "}}").Health;
    }

    /// The numbers that are not parked off screen.
    static std::vector<float> ShownNumbers() {
        std::vector<float> values;
        for (const auto& number : TheBattle().BattleSpawnedRoot->GetComponentsInChildren<UnitHealthChangeFx>()) {
            if (number->GetTransform().Position2D().Magnitude() < 100.0f) {
                values.push_back(number->Value());
            }
        }
        return values;
    }
};

TEST_F(UnitHealthTest, AHitPassesDefenceMultipliersAndLimits) {
    struct Case {
        const char* Name;
        void (*Prepare)(UnitHealth&);
        Damage Hit;
        float Loss;
    };
    // Against 1000 health: a defence of 3000 lets a quarter of the hit through, and a critical hit
    // makes 100 * 1.5 * 2 = 300. A negative multiplier gives 0 and does not heal. The cap is a
    // share of the maximum, 10% or 100, and a unit that cannot die keeps 1. Health counted in hits
    // loses 1, whatever the value or critical factor.
    const Case cases[] = {
        {"defence", [](UnitHealth& h) { h.BaseDefence = 3000; }, {.Value = 100}, 25},
        {"ignored defence", [](UnitHealth& h) { h.BaseDefence = 3000; }, {.Value = 100, .IgnoreDefence = true}, 100},
        {"critical", [](UnitHealth& h) { h.DamageMultiplayer = 1.5f; }, {.Value = 100, .Crit = 2}, 300},
        {"negative", [](UnitHealth& h) { h.DamageMultiplayer = -1; }, {.Value = 100}, 0},
        {"capped", [](UnitHealth& h) { h.MaxDamagePercent = 10; }, {.Value = 300}, 100},
        {"cannot die", [](UnitHealth& h) { h.CanNotDie = true; }, {.Value = 5000}, 999},
        {"as hits", [](UnitHealth& h) { h.HealthAsHits = true; }, {.Value = 500, .Crit = 2}, 1},
        {"infinite", [](UnitHealth& h) { h.InfiniteHealth = true; }, {.Value = 5000}, 0},
        {"ignored", [](UnitHealth& h) { h.IgnoreDamage = true; }, {.Value = 5000}, 0},
    };
    for (const Case& test : cases) {
        UnitHealth& health = SpawnHealth();
        test.Prepare(health);
        health.ReceiveDamage(test.Hit);
        EXPECT_FLOAT_EQ(1000 - health.Health, test.Loss) << test.Name;
    }
}

TEST_F(UnitHealthTest, EventsComeInOrderAndAHealCanUndoALethalHit) {
    UnitHealth& health = SpawnHealth();
    std::string order;
    const Subscription rescue = health.OnHealthChanged.Add([&](float delta) {
        // The heal raises the same event with a positive change; without this check it would heal
        // without end.
        if (delta < 0) {
            health.Heal(600);
        }
    });
    // Health falls to 1000 - 1500 = -500 and the listener's 600 lifts it to 100 before death is
    // decided. The overshoot is not cut off at 0, which is why the later hit of 50 * 2 is just
    // enough to kill.
    health.ReceiveDamage({.Value = 1500});
    EXPECT_FALSE(health.IsDead);

    health.OnHealthChanged.Remove(rescue);
    health.OnHealthChanged.Add([&] { order += "changed "; });
    health.OnDamageReceived.Add([&] { order += "received "; });
    TheBattle().OnCrit.Add([&] { order += "crit "; });
    // OnDeath passes the hero even though the hit named no dealer, while Killer stays empty.
    health.OnDeath.Add([&](Hero* hero) { order += hero == &TheHero() ? "death" : "?"; });
    health.ReceiveDamage({.Value = 50, .Crit = 2});
    EXPECT_EQ(order, "changed received crit death");
    EXPECT_FALSE(health.Killer);
}

TEST_F(UnitHealthTest, ALethalHitInsideAnotherKillsOnce) {
    UnitHealth& health = SpawnHealth();
    int deaths = 0;
    health.OnDeath.Add([&] { ++deaths; });
    health.OnDamageReceived.Add([&](const Damage& damage) {
        // Reacts to the outer hit alone, so the inner one does not start another. When the outer
        // hit resumes, the unit is already dead and must neither die again nor lose its killer.
        if (damage.Value == 1) {
            health.ReceiveDamage({.Dealer = TheHero(), .Value = 5000});
        }
    });
    health.ReceiveDamage({.Value = 1});
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(health.Killer.Get(), &TheHero());
}

TEST_F(UnitHealthTest, ADodgeOpensTheWindowForHitsThatRespectIt) {
    UnitHealth& health = SpawnHealth();
    health.IgnoreDamageAfterHitTime = 0.5f;
    health.Dodge = [] { return true; };
    // A dodged hit costs nothing but still opens the 0.5 second window. The next hit respects the
    // window and is ignored; the one after does not and takes 1.
    health.ReceiveDamage({.Value = 100});
    health.Dodge = {};
    health.ReceiveDamage({.Value = 100, .UseIgnoreDamageAfterHit = true});
    health.ReceiveDamage({.Value = 1});
    EXPECT_EQ(health.Health, 999);

    StepSeconds(0.6f);
    health.ReceiveDamage({.Value = 100, .UseIgnoreDamageAfterHit = true});
    // The hit just before has opened the window again, so this one is lost.
    health.ReceiveDamage({.Value = 100, .UseIgnoreDamageAfterHit = true});
    EXPECT_EQ(health.Health, 899);
}

TEST_F(UnitHealthTest, TotalsCountCriticalHitsOnEnemiesBeforeTheCap) {
    UnitHealth& health = SpawnHealth();
    health.MaxDamagePercent = 5;
    health.ReceiveDamage({.Value = 100, .Crit = 2});
    health.ReceiveDamage({.Value = 70});
    health.ReceiveDamage({.Value = 10, .CritDisabled = true});
    Hit(TheHero(), 20);
    // The cap of 5% allows 50 a hit, so the three hits take 50 + 50 + 10.
    EXPECT_FLOAT_EQ(health.Health, 890);
    EXPECT_FLOAT_EQ(TheStats().Statistics->TotalDamage, 150);
    // The critical share is 100 * (2 - 1), more than the capped hit could take from the health.
    EXPECT_FLOAT_EQ(TheStats().Statistics->AdditionalCriticalDamage, 100);

    // The hero lacks just 20. ReceivedHeal counts the full 50, while the statistic for the named
    // source counts what was really restored.
    TheHero().Health->Heal(50, false, true, "HealedByMedKit");
    EXPECT_FLOAT_EQ(TheStats().ReceivedHeal, 50);
    EXPECT_FLOAT_EQ(TheStats().Statistics->HealedByMedKit, 20);
}

TEST_F(UnitHealthTest, InAPvpBattleHitsOnAlliesCountToo) {
    for (const BattleType type : {BattleType::Main, BattleType::Pvp}) {
        // The fixture's battle began before the type was set, so it has to end and a new one start
        // for the type to count.
        EndBattle();
        Settings->BattleType = type;
        StartBattle();
        UnitHealth& ally = SpawnHealth();
        ally.Unit->IsEnemy = false;
        ally.ReceiveDamage({.Value = 10});
        SpawnHealth().ReceiveDamage({.Value = 5});
        EXPECT_FLOAT_EQ(TheStats().Statistics->TotalDamage, type == BattleType::Pvp ? 15 : 5) << static_cast<int>(type);
    }
}

// A walker's later life takes the memory of an earlier health, yet whoever follows the old one by its handle loses it.
TEST_F(UnitHealthTest, ALaterLifeInTheOldMemoryIsANewHealth) {
    const Ref<EnemyConfig> kind = MakeEnemy();
    Unit& unit = *TheBattle().CreateUnit(*kind, {5, 0});
    const Handle<UnitHealth> firstLife = unit.Health;
    const void* firstMemory = unit.Health.Get();
    // The last life's health is freed at the end of the frame that follows the next life's start.
    for (int life = 2; life <= 3; ++life) {
        TheBattle().DestroyUnit(unit);
        Step();
        ASSERT_TRUE(TheBattle().CreateUnit(*kind, {5, 0}) == &unit);
        Step();
    }
    const Handle<UnitHealth> laterLife = unit.Health;
    // The address sanitizer holds freed memory back from reuse, so the same address cannot be
    // expected there.
    if (!__has_feature(address_sanitizer)) {
        EXPECT_EQ(unit.Health.Get(), firstMemory);
    }
    // Though the address may be the same, the old handle reads as empty and differs from the new
    // one in both comparison and hash. Containers keyed by handles therefore keep the two lives
    // apart.
    EXPECT_FALSE(firstLife);
    EXPECT_TRUE(laterLife);
    EXPECT_FALSE(firstLife == laterLife);
    EXPECT_NE(std::hash<Handle<UnitHealth>>()(firstLife), std::hash<Handle<UnitHealth>>()(laterLife));
    EXPECT_FALSE(laterLife->IsDead);
}

TEST_F(UnitHealthTest, ChangingTheMaximumKeepsTheRatio) {
    UnitHealth& health = SpawnHealth(100);
    // Half is kept throughout: 50 of 100, 100 of 200, then 25 of 50 once the multiplier is 1 -
    // 0.75. The last change takes the multiplier below zero, which leaves no health and kills.
    health.ReceiveDamage({.Value = 50});
    health.SetMaxHealth(200);
    EXPECT_FLOAT_EQ(health.Health, 100);
    health.AddHealthMultiplier(-0.75f);
    EXPECT_FLOAT_EQ(health.Health, 25);
    health.AddHealthMultiplier(-1);
    EXPECT_TRUE(health.IsDead);
}

TEST_F(UnitHealthTest, ReviveGivesFullHealthEvenWhenItCountsHits) {
    for (const bool asHits : {false, true}) {
        UnitHealth& health = SpawnHealth(2);
        health.HealthAsHits = asHits;
        // Two hits of 1 use up the 2 health in either mode, so both passes reach the revival dead.
        health.ReceiveDamage({.Value = 1});
        health.ReceiveDamage({.Value = 1});
        ASSERT_TRUE(health.IsDead);
        health.Revive();
        EXPECT_FALSE(health.IsDead);
        EXPECT_EQ(health.Health, 2);
    }
}

TEST_F(UnitHealthTest, NumbersAreBudgetedAndSmallHealsAreMerged) {
    Battle::Config->Optimizations.DamageEffectsCount = 2;
    Battle::Config->Effects.HealFxInterval = 1;
    UnitHealth& health = SpawnHealth();
    Assets::Read(health.DamageFx, Json("Effects/DamageNumber"));
    Assets::Read(health.HealFx, Json("Effects/HealNumber"));
    Assets::Read(Battle::Config->Effects.CriticalDamageFx, Json("Effects/CriticalNumber"));
    Step();

    // A hit that shows nothing does not use up the budget of two. The numbers 10 and 20 * 2 = 40
    // fill it, and the 30 goes unshown.
    health.ReceiveDamage({.Value = 5, .DontShowFXs = true});
    health.ReceiveDamage({.Value = 10});
    health.ReceiveDamage({.Value = 20, .Crit = 2});
    health.ReceiveDamage({.Value = 30});
    health.Heal(3);
    // Comes within the interval of 1 second and is held back. It joins the next heal that is
    // shown, 4 + 5 = 9, by which time the earlier numbers have gone.
    health.Heal(4);
    EXPECT_EQ(ShownNumbers(), (std::vector<float>{10, 40, 3}));

    StepSeconds(1.1f);
    health.Heal(5);
    EXPECT_EQ(ShownNumbers(), std::vector<float>{9});
}

}
}
