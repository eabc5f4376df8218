/*
 * Checks the health of a base: how damage lowers it, that it falls once, how a reset restores it,
 * and what happens to enemies that touch it. The fixture spawns one base with 1000 health in a
 * running battle and records each health ratio and each fall that the base reports.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/Unit.h"
#include "engine/physics/Colliders.h"
#include "modes/tower_defence/bases/TurrholdBase.h"

namespace game {
namespace {

class TurrholdBaseTest : public BattleTest {
protected:
    Handle<TurrholdBase> Base;
    std::vector<float> Ratios;
    int Destroyed = 0;

    TurrholdBaseTest() {
        StartBattle();
        Base = SpawnWith<TurrholdBase>(
            R"({ "Layer": "EnemyTrigger", "Position": [8, 0], "CircleCollider": { "Radius": 1 }, "TurrholdBase": {} })");
        Base->Initialize(1000);
        // The listeners join after Initialize, so they record only what a test itself causes.
        Base->OnHealthChanged.Add([this](float ratio) { Ratios.push_back(ratio); });
        Base->OnDestroyed.Add([this](TurrholdBase&) { Destroyed++; });
    }
};

TEST_F(TurrholdBaseTest, InitializingFillsTheHealthAndMakesTheColliderItsTrigger) {
    EXPECT_FLOAT_EQ(Base->MaxHealth, 1000.0f);
    EXPECT_TRUE(Base->IsAlive());
    EXPECT_TRUE(Base->CircleCollider->IsTrigger());
    EXPECT_FLOAT_EQ(Base->ColliderRadius(), 1.0f);
    EXPECT_TRUE(Base->Position().IsNear({8, 0}));
}

TEST_F(TurrholdBaseTest, ABaseFallsOnceAndIgnoresLaterDamage) {
    // Even no damage reports a ratio, 1.0. Then 250 leaves 0.75, 1500 stops at 0 instead of going
    // below, and the last 10 reports nothing.
    Base->TakeDamage(0);
    Base->TakeDamage(250);
    Base->TakeDamage(1500);
    Base->TakeDamage(10);
    EXPECT_FLOAT_EQ(Base->CurrentHealth, 0.0f);
    EXPECT_FALSE(Base->IsAlive());
    EXPECT_EQ(Ratios, (std::vector<float>{1.0f, 0.75f, 0.0f}));
    EXPECT_EQ(Destroyed, 1);
}

TEST_F(TurrholdBaseTest, AResetBringsItBackWhole) {
    Base->TakeDamage(1500);
    Base->ResetHealth();
    EXPECT_FLOAT_EQ(Base->CurrentHealth, 1000.0f);
    EXPECT_EQ(Ratios.back(), 1.0f);
    Base->TakeDamage(100);
    EXPECT_FLOAT_EQ(Base->CurrentHealth, 900.0f);
}

TEST_F(TurrholdBaseTest, WithoutTheCrowdPhysicsAnEnemyThatTouchesTheBaseDiesOnIt) {
    // Half a unit from the centre of a base of radius 1, so the enemy touches it from the start.
    Unit& enemy = SpawnEnemy({8.5f, 0}, R"({"Stats": {"Damage": 300}})");
    ASSERT_TRUE(StepUntil([&] { return enemy.Health->IsDead; }, 1.0f));
    EXPECT_FLOAT_EQ(Base->CurrentHealth, 700.0f);
}

TEST_F(TurrholdBaseTest, AFallenBaseLetsEnemiesTouchItUnharmed) {
    Base->TakeDamage(1000);
    Unit& enemy = SpawnEnemy({8.5f, 0}, R"({"Stats": {"Damage": 300}})");
    // The same contact as above, given time to take effect before the enemy is found alive.
    StepSeconds(0.3f);
    EXPECT_FALSE(enemy.Health->IsDead);
}

}
}
