/*
 * Runs the crowd physics by hand on small groups of enemies: they push each other apart, and those
 * that reach a base strike it and die. The physics works on what Rebuild last took in, so each
 * test rebuilds from its enemies before resolving avoidance or checking the bases. The static
 * TurrholdBattle::Active is shared with the code under test, which reads it to decide whether
 * further enemies may strike in the same step.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "engine/physics/Colliders.h"
#include "modes/tower_defence/bases/TurrholdBase.h"
#include "modes/tower_defence/physics/TurrholdPhysics.h"
#include "modes/tower_defence/runtime/TurrholdBattle.h"

namespace game {
namespace {

/// A fight's crowd physics with cell size 1 and the default collider scale 0.7: a dummy's radius of 0.5 counts
/// as 0.35. A scene runtime stands by in its fight.
class TurrholdPhysicsTest : public BattleTest {
protected:
    Ref<TurrholdPhysics> Physics = New<TurrholdPhysics>(1.0f, 0.7f);

    TurrholdPhysicsTest() {
        StartBattle();
        TurrholdBattle::Active = New<TurrholdBattle>();
        // Without a runtime in the Battle state the base check would stop after its first blow, so
        // the fixture puts one there for all tests.
        TurrholdBattle::Active->State = TurrholdBattle::TurrholdState::Battle;
    }

    // The units come back in the order of the positions, which lets tests match them by index. The
    // changes apply to the whole group, so enemies that differ need separate calls.
    std::vector<Ref<Unit>> Crowd(const std::vector<Vector2>& positions, std::string_view changes = "{}") {
        std::vector<Ref<Unit>> units;
        for (Vector2 position : positions) {
            units.push_back(Ref<Unit>(&SpawnEnemy(position, changes)));
        }
        return units;
    }

    void Push(const std::vector<Ref<Unit>>& enemies, float pushStrength = 0.7f) {
        // Avoidance looks up neighbours in the data gathered by Rebuild, so the rebuild has to
        // come first.
        Physics->Rebuild(enemies);
        Physics->ResolveAvoidance(enemies, pushStrength);
    }

    static Handle<TurrholdBase> MakeBase(Vector2 position, float health) {
        const Handle<TurrholdBase> base =
            SpawnWith<TurrholdBase>(R"({ "CircleCollider": { "Radius": 1, "IsTrigger": true }, "TurrholdBase": {} })");
        // The base is put in place before it is initialised with its health. Its circle has a
        // radius of 1, which is the reach the collision tests below count with.
        base->GetTransform().SetPosition2D(position);
        base->Initialize(health);
        return base;
    }
};

TEST_F(TurrholdPhysicsTest, OverlappingEnemiesArePushedApartByTheirShareOfTheOverlap) {
    const std::vector<Ref<Unit>> pair = Crowd({{5, 5}, {5.5f, 5}});
    Push(pair);
    // Overlap 0.2, weight (0.35 / 0.7)^3 = 0.125: each push is 0.025, times the strength 0.7.
    EXPECT_NEAR(pair[0]->Transform->Position.X, 5.0f - 0.0175f, 1e-5f);
    EXPECT_NEAR(pair[1]->Transform->Position.X, 5.5f + 0.0175f, 1e-5f);
    // The push acts along the line between the centres, so a pair side by side keeps its Y.
    EXPECT_FLOAT_EQ(pair[0]->Transform->Position.Y, 5.0f);
}

TEST_F(TurrholdPhysicsTest, TheSmallerEnemyGivesWayMore) {
    const std::vector<Ref<Unit>> pair = {Crowd({{5, 5}})[0], Crowd({{5.4f, 5}}, R"({"Stats": {"Size": 0.25}})")[0]};
    Push(pair, 1.0f);
    const float bigMoved = 5.0f - pair[0]->Transform->Position.X;
    const float smallMoved = pair[1]->Transform->Position.X - 5.4f;
    // The weight is the cube of a radius share, so differences in size count steeply: an enemy of
    // half the other's radius moves 2 x 2 x 2 = 8 times as far.
    EXPECT_GT(smallMoved, 4.0f * bigMoved);
}

TEST_F(TurrholdPhysicsTest, PairsThatCannotBePushedStayPut) {
    struct Case {
        const char* Name;
        std::vector<Vector2> Positions;
        std::string Changes;
    };
    // Coinciding centres give no direction to push in. At a distance of 0.8 the two radii of 0.35
    // do not meet, and a size of 0 leaves no collider to overlap.
    const std::vector<Case> cases = {
        {"coinciding centres", {{5, 5}, {5, 5}}, "{}"},
        {"apart", {{5, 5}, {5.8f, 5}}, "{}"},
        {"no collider", {{5, 5}, {5.1f, 5}}, R"({"Stats": {"Size": 0}})"},
    };
    for (const Case& test : cases) {
        const std::vector<Ref<Unit>> pair = Crowd(test.Positions, test.Changes);
        // Only the current pair is passed on, so pairs left over from earlier cases do not push
        // it.
        Push(pair);
        for (size_t i = 0; i < pair.size(); i++) {
            EXPECT_TRUE(pair[i]->Transform->Position.IsNear(test.Positions[i])) << test.Name;
        }
    }
}

TEST_F(TurrholdPhysicsTest, AnEnemyReachingABaseDiesThereAndTakesItsDamageOffTheBase) {
    const Handle<TurrholdBase> base = MakeBase({10, 0}, 1000);
    // The first enemy is 0.9 from the centre and inside the radius of 1, the second is 3 away. One
    // blow of 300 leaves 1000 - 300 = 700.
    const std::vector<Ref<Unit>> enemies = Crowd({{10.9f, 0}, {13, 0}}, R"({"Stats": {"Damage": 300}})");
    Physics->Rebuild(enemies);
    Physics->CheckBaseCollisions({base});
    EXPECT_FLOAT_EQ(base->CurrentHealth, 700.0f);
    EXPECT_TRUE(enemies[0]->Health->IsDead);
    EXPECT_FALSE(enemies[1]->Health->IsDead);
}

TEST_F(TurrholdPhysicsTest, OnlyAFightingRuntimeLetsMoreThanOneEnemyReachABaseInAStep) {
    // Two ways for the fight to end in the middle of a step: the state changes, or the runtime is
    // gone altogether.
    const std::vector<std::function<void()>> leaving = {
        [] { TurrholdBattle::Active->State = TurrholdBattle::TurrholdState::BattleLose; },
        [] { TurrholdBattle::Active = {}; },
    };
    for (const std::function<void()>& leave : leaving) {
        // The previous round left the fight, so each round needs a fresh runtime in the Battle
        // state.
        TurrholdBattle::Active = New<TurrholdBattle>();
        TurrholdBattle::Active->State = TurrholdBattle::TurrholdState::Battle;
        const Handle<TurrholdBase> base = MakeBase({10, 0}, 1000);
        const std::vector<Ref<Unit>> enemies = Crowd({{10.2f, 0}, {10.4f, 0}}, R"({"Stats": {"Damage": 100}})");
        // The fight is left from inside the first blow, while the check is still running. Both
        // enemies are in reach with 100 damage each, so 900 health proves that the runtime is
        // looked at again before the second one strikes.
        base->OnHealthChanged.Add([&](float) { leave(); });
        Physics->Rebuild(enemies);
        Physics->CheckBaseCollisions({base});
        EXPECT_FLOAT_EQ(base->CurrentHealth, 900.0f);
        EXPECT_FALSE(enemies[1]->Health->IsDead);
    }
}

TEST_F(TurrholdPhysicsTest, AnEnemyWithoutColliderStillReachesABase) {
    const Handle<TurrholdBase> base = MakeBase({10, 0}, 1000);
    // A size of 0 takes an enemy out of the avoidance but not out of the base check: its centre,
    // 0.5 from the base, is enough.
    const std::vector<Ref<Unit>> enemies = Crowd({{10.5f, 0}}, R"({"Stats": {"Size": 0, "Damage": 50}})");
    Physics->Rebuild(enemies);
    Physics->CheckBaseCollisions({base});
    EXPECT_FLOAT_EQ(base->CurrentHealth, 950.0f);
}

TEST_F(TurrholdPhysicsTest, TheCheckStopsAtTheBlowThatDestroysABase) {
    const Handle<TurrholdBase> base = MakeBase({10, 0}, 100);
    const Handle<TurrholdBase> other = MakeBase({-10, 0}, 100);
    // The first blow of 100 fells the first base. That ends the whole check, not just the part for
    // this base, so the enemy beside the other base does not strike in this step either.
    const std::vector<Ref<Unit>> enemies =
        Crowd({{10.2f, 0}, {10.4f, 0}, {-10.2f, 0}}, R"({"Stats": {"Damage": 100}})");
    int destroyed = 0;
    base->OnDestroyed.Add([&](TurrholdBase&) { destroyed++; });
    Physics->Rebuild(enemies);
    Physics->CheckBaseCollisions({base, other});
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(enemies[1]->Health->IsDead) << "the second enemy waits for the next step";
    EXPECT_FLOAT_EQ(other->CurrentHealth, 100.0f) << "the check ended for this step";

    Physics->Rebuild(enemies);
    // The fallen base no longer takes hits or ends the check, so the other one now gets its blow:
    // 100 - 100 = 0.
    Physics->CheckBaseCollisions({base, other});
    EXPECT_FALSE(enemies[1]->Health->IsDead) << "a fallen base is skipped";
    EXPECT_FLOAT_EQ(other->CurrentHealth, 0.0f);
}

TEST_F(TurrholdPhysicsTest, MovingAnEnemyFollowsItsSpeedUnlessItsMovementIsLocked) {
    Unit& enemy = SpawnEnemy({5, 5});
    TurrholdPhysics::StripEnemy(enemy);
    TurrholdPhysics::MoveEnemy(enemy, Vector2::Right, 0.5f);
    // The new position is read only after a frame has passed. The distance is speed times the 0.5
    // s handed to MoveEnemy, not the length of the frame.
    Step(1);
    EXPECT_NEAR(enemy.Transform->Position.X, 5.0f + enemy.Move->Speed() * 0.5f, 1e-4f);

    // A held lock turns the same call into no movement at all.
    enemy.MovementLocker.Lock("test");
    const Vector2 before = enemy.Transform->Position;
    TurrholdPhysics::MoveEnemy(enemy, Vector2::Right, 0.5f);
    Step(1);
    EXPECT_TRUE(enemy.Transform->Position.IsNear(before));
}

TEST_F(TurrholdPhysicsTest, BaseTriggersAreSwitchedOffForTheCrowdPhysics) {
    const Handle<TurrholdBase> base = MakeBase({10, 0}, 100);
    // The collider stays on the base and is only disabled.
    TurrholdPhysics::DisableBaseTriggers({base});
    EXPECT_FALSE(base->CircleCollider->IsEnabled());
}

}
}
