/*
 * Checks the visible and physical side of a unit: its size, aim point, leaning, paused animations
 * and trigger contacts, and the course of its death up to the reuse of its body. The fixture
 * starts a battle before each test, which then spawns units, steps the time and reads transforms,
 * colliders and materials. The death tests change the effect settings after that start, and the
 * deaths that follow take them up.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/UnitsTrigger.h"
#include "battle/units/unit/IUnitDeath.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/UnitDeathFactory.h"
#include "engine/physics/Colliders.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

class UnitBodyTest : public BattleTest {
protected:
    UnitBodyTest() { StartBattle(); }

    // Reads the first sprite only, so the view needs at least one.
    static float Dissolved(const UnitView& view) {
        return view.SpriteRenderers.front()->CurrentMaterial().GetFloat("_DissolveAmount");
    }
};

TEST_F(UnitBodyTest, SizesFollowTheMultiplierAndNeverTurnNegative) {
    UnitTransform& body = *SpawnEnemy({5, 0}).Transform;
    EXPECT_EQ(body.Body->GetSceneObject().Name(), "Unit1");
    body.AddSizeMultiplierAnimated(0.5f, 0.2f);
    Step(3);
    // The second growth begins soon after the first. Both have to count in full: 1 + 0.5 + 0.5 =
    // 2.
    body.AddSizeMultiplierAnimated(0.5f, 0.2f);
    StepSeconds(0.3f);
    // Mirrors the view, which shows as a negative X scale; the collider and the hit trigger keep
    // their positive sizes.
    body.SetFacingDirection(0);
    EXPECT_FLOAT_EQ(body.GetCollider()->Radius(), 1);
    EXPECT_FLOAT_EQ(body.CollidersGeometry().Radius, 1);
    EXPECT_EQ(body.Body->HitTrigger->Size(), (Vector2{2, 2}));
    EXPECT_EQ(body.View->GetTransform().LocalScale(), Vector3(-2, 2, 2));

    // The multiplier would come to 2 - 3 = -1. Sizes stop at 0 instead of turning the body inside
    // out.
    body.AddSizeMultiplier(-3);
    EXPECT_EQ(body.ColliderSize, 0);
    EXPECT_EQ(body.View->GetTransform().LocalScale().Y, 0);
}

TEST_F(UnitBodyTest, TheAimPointNeedsAHitTrigger) {
    UnitTransform& enemy = *SpawnEnemy({5, 0}).Transform;
    enemy.SetHitSize({1, 2}, {0, 1});
    enemy.Teleport({7, 0});
    Step();
    // The aim point is the position plus the offset of the hit area: (7, 0) + (0, 1).
    EXPECT_EQ(enemy.TargetPosition, (Vector2{7, 1}));

    TheHero().Transform->SetHitSize({1, 2}, {0, 1});
    // The hero has no hit trigger, so the same offset leaves the aim point at its position.
    EXPECT_EQ(TheHero().Transform->TargetPosition, Vector2::Zero);
}

TEST_F(UnitBodyTest, AViewLeansIntoItsMovement) {
    Unit& walker = SpawnEnemy({15, 0});
    walker.Move->SetDirection(Vector2::Left);
    walker.Transform->View->RotateTowardsDirection = true;
    StepSeconds(1.5f);
    EXPECT_NEAR(walker.Transform->DirectionAngle(), 20, 0.1f);
    // The view turns by the opposite sign of the direction angle.
    EXPECT_NEAR(walker.Transform->View->ViewRoot->LocalEulerAngles().Z, -20, 0.1f);
}

TEST_F(UnitBodyTest, AViewStaysPausedUntilEveryHolderHasResumed) {
    const auto view = SpawnWith<UnitView>(R"({"UnitView": {"Points": [{"Id": "Top", "Point": "Head"}]}, "Children": [
        {"Name": "Head", "SpriteRenderer": {"Material": {"Properties": {"_RippleSpeed": 3}}}}]})");
    const auto ripple = [&] { return view->SpriteRenderers[0]->CurrentMaterial().GetFloat("_RippleSpeed"); };
    // Pauses are kept by holder. The hero's resume leaves the battle's pause in force, and the
    // material's own speed of 3 returns only after the second resume.
    view->PauseAnimations(TheHero());
    view->PauseAnimations(TheBattle());
    view->ResumeAnimations(TheHero());
    EXPECT_EQ(ripple(), 0);
    view->ResumeAnimations(TheBattle());
    EXPECT_EQ(ripple(), 3);

    // Points are found by their Id and not by the name of the node they refer to.
    EXPECT_EQ(view->GetPoint("Top"), view->GetTransform().Find("Head"));
    EXPECT_FALSE(view->GetPoint("Head"));
}

TEST_F(UnitBodyTest, ATriggerListsAUnitOnceForEachColliderAndOnlyWhileEnabled) {
    const auto trigger = SpawnWith<UnitsTrigger>(R"({"Layer": "EnemyTrigger", "Position": [5, 0], "UnitsTrigger": {},
                                    "BoxCollider": {"IsTrigger": true, "Size": [4, 4]}})");
    Unit& first = SpawnEnemy({4, 0});
    Step();
    trigger->SetEnabled(false);
    SpawnEnemy({6, 0});
    Step();
    // Both entries belong to the first unit, one for each of its colliders. The second unit
    // appeared while the trigger was disabled and is not listed.
    EXPECT_EQ(trigger->Targets.size(), 2u);
    first.Transform->Teleport({15, 0});
    Step();
    // Leaving is still noticed while the trigger is disabled; otherwise the list would keep a unit
    // that has gone.
    EXPECT_TRUE(trigger->Targets.empty());
}

TEST_F(UnitBodyTest, ACorpseSlidesAndDissolvesAndItsViewComesBackWhole) {
    Battle::Config->Effects.DeathTime = 1;
    Battle::Config->Effects.DeathKnockbackSpeedFactor = 0.5f;
    Battle::Config->Effects.DeathScale = Curve::Linear(0, 1, 1, 0);
    const Ref<EnemyConfig> kind = MakeEnemy();
    const Ref<Unit> unit = TheBattle().CreateUnit(*kind, {5, 0});
    const Handle<UnitView> view = unit->Transform->View;
    Step();
    unit->Health->ReceiveDamage({.Value = 100, .Velocity = {3, 0}});
    StepSeconds(0.5f);
    // The corpse slides at 3 * 0.5 = 1.5 a second, so half a second takes it from 5 to 5.75. Half
    // of the death time has also dissolved half of it.
    EXPECT_NEAR(view->GetTransform().Position().X, 5.75f, 0.04f);
    EXPECT_NEAR(Dissolved(*view), 0.5f, 0.03f);

    StepSeconds(0.6f);
    // The death is over after 1.1 seconds and the unit is reused. Whatever the death did to
    // position, scale, rotation and dissolve has to be undone, or the new enemy would appear
    // shrunken or invisible.
    ASSERT_EQ(TheBattle().CreateUnit(*kind, {-3, 2}), unit);
    EXPECT_EQ(view->GetTransform().Position2D(), (Vector2{-3, 2}));
    EXPECT_EQ(view->GetTransform().WorldScale().Y, 1);
    EXPECT_NEAR(view->GetTransform().Up().Y, 1, 1e-5f);
    EXPECT_EQ(Dissolved(*view), 0);
}

TEST_F(UnitBodyTest, ADeathOfNoLengthEndsAtOnce) {
    Battle::Config->Effects.DeathTime = 0;
    Unit& unit = SpawnEnemy({5, 0});
    Kill(unit);
    Step(2);
    EXPECT_TRUE(TheBattle().DeadUnits.empty());
    EXPECT_EQ(unit.Transform->View->GetTransform().LocalScale().Y, 1);

    // Drawn at the end of the death, which this curve reads as 0.5; a share of 0 / 0 would read its last key.
    Battle::Config->Effects.DeathDissolve = Curve::Linear(0, 0, 2, 1);
    Unit& next = SpawnEnemy({5, 0});
    // This death is created and updated by hand, so that a single update of zero length can be
    // checked on its own. The curve runs from 0 to 1 over 2, so its value at 1 is 0.5.
    const Ref<IUnitDeath> death = TheBattle().UnitDeathFactory->Create(next);
    death->Update(0.0f);
    EXPECT_TRUE(death->IsCompleted());
    EXPECT_FLOAT_EQ(Dissolved(*next.Transform->View), 0.5f);
    death->ReturnToPool();
}

TEST_F(UnitBodyTest, OnlyTheLastBossGetsItsEffectAndNoneIsReused) {
    AddContent("templates/Fireworks.json", "{}");
    const Ref<EnemyConfig> kind =
        MakeEnemy(R"({"Type": "Boss", "DeathFx": {"$type": "WithAnimation", "Time": 0.5, "Fx": "Fireworks"}})");
    const Ref<Unit> first = TheBattle().CreateUnit(*kind, {5, 0});
    const Ref<Unit> second = TheBattle().CreateUnit(*kind, {-5, 0});
    // The other boss is still alive, so the fireworks stay away. The corpse nevertheless waits for
    // the effect's 0.5 seconds before it dissolves: untouched at 0.4, about half gone at 0.76.
    Kill(*first);
    StepSeconds(0.4f);
    EXPECT_EQ(Dissolved(*first->Transform->View), 0);
    StepSeconds(0.36f);
    EXPECT_NEAR(Dissolved(*first->Transform->View), 0.5f, 0.1f);
    StepSeconds(0.4f);
    EXPECT_TRUE(TheBattle().DeadUnits.empty());
    EXPECT_FALSE(TheBattle().BattleSpawnedRoot->Find("Fireworks"));

    Kill(*second);
    Step();
    EXPECT_TRUE(TheBattle().BattleSpawnedRoot->Find("Fireworks"));
    // The first boss has finished dying, yet a spawn of the same kind gets a different unit.
    EXPECT_NE(TheBattle().CreateUnit(*kind, {5, 0}), first);
}

}
}
