/*
 * Launches direct projectiles and checks their motion, hits, damage, contact with walls and reuse
 * through the pool. Launch applies the JSON settings, then the options, and records the hits; the
 * tests step the battle and compare HitUnits and HitDamages with what they expect. Settings given
 * as a bare number set the speed. Tests that depend on reuse switch pooling on before their first
 * launch.
 */
#include "ProjectileTest.h"
#include "battle/behaviours/vocabulary/IDamageBonus.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/units/projectiles/DirectProjectileExtras.h"
#include "battle/units/projectiles/DirectProjectileFactory.h"
#include "battle/units/unit/HeroStats.h"
#include "engine/scene/Templates.h"
#include "support/AllocationCounter.h"

namespace game {

namespace {

using DirectProjectileTest = ProjectileTest;

class FixedBonus final : public IDamageBonus {
public:
    explicit FixedBonus(float bonus) : _bonus(bonus) {}
    std::string_view GetId() const override { return {}; }
    // The bonus is a fraction of the damage: 0.2 adds a fifth.
    float GetBonus(DamageType, Unit*, Unit*, Vector2) override { return _bonus; }

private:
    float _bonus;
};

TEST_F(DirectProjectileTest, TheMoveModeGivesSpeedAndLifetime) {
    Gun->Range = 8;
    // The range is 8 and the point is 6 away. A plain shot lives for range / speed, 8 / 16 = 0.5,
    // unless a lifetime is given; a shot to a point lives for 6 / 4 = 1.5 or flies at 6 / 2 = 3. A
    // zero speed or lifetime makes both zero instead of dividing by it.
    const struct {
        const char* Settings;
        float Speed;
        float Lifetime;
    } cases[] = {
        {R"({"Speed": 16})", 16, 0.5f},
        {R"({"Speed": 16, "Lifetime": 3})", 16, 3},
        {R"({"MoveMode": "ToPointFixedSpeed", "Speed": 4})", 4, 1.5f},
        {R"({"MoveMode": "ToPointFixedLifetime", "Lifetime": 2})", 3, 2},
        {R"({"MoveMode": "ToPointFixedLifetime", "Lifetime": 0})", 0, 0},
        {R"({"Speed": 0})", 0, 0},
    };
    for (const auto& [settings, speed, lifetime] : cases) {
        const auto shot = Launch({0, 6}, settings);
        EXPECT_TRUE(IsNear(shot->GetVelocity(), {0, speed})) << settings;
        EXPECT_FLOAT_EQ(shot->LifeTime, lifetime) << settings;
        // The right axis points along the flight, even for shots that have no speed.
        EXPECT_TRUE(IsNear(shot->GetTransform().Right().XY(), Vector2::Up));
    }
}

TEST_F(DirectProjectileTest, FaultySettingsAreLoggedAndTheLaunchGoesOn) {
    const auto shot = Launch({6, 0}, "1");
    DirectProjectileInit settings;
    settings.MoveMode = DirectProjectileInit::ProjectileMoveMode::ToPointFixedLifetime;
    settings.ReflectFromWalls = true;
    settings.Apply(*shot, Aim({6, 0}));
    EXPECT_TRUE(TakeError("but Lifetime not specified"));
    EXPECT_TRUE(TakeError("required ExtraCollider"));
    // Without a lifetime the speed equals the distance of 6, as it would with a lifetime of 1.
    EXPECT_FLOAT_EQ(shot->GetSpeed(), 6);
}

TEST_F(DirectProjectileTest, PiercingLosesDamageAndEndsWithTheLastHit) {
    const std::vector<Unit*> row{&SpawnEnemy({2, 0}), &SpawnEnemy({4, 0}), &SpawnEnemy({6, 0})};
    SpawnEnemy({8, 0});
    const auto shot = Launch({1, 0}, R"({"Speed": 10, "HitCount": 3, "ReduceDamageByHit": 20})");
    int ends = 0;
    shot->OnDestroyed.Add([&] { ++ends; });
    StepSeconds(1.2f);
    EXPECT_EQ(HitUnits, row);
    // Each hit takes 20 percent of what is left, not of the first value: 100, 80, then 80 * 0.8 =
    // 64.
    EXPECT_EQ(HitDamages, (std::vector<float>{100, 80, 64}));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(DirectProjectile::ActiveProjectiles().empty());
}

TEST_F(DirectProjectileTest, AnEndedProjectileIgnoresFurtherContacts) {
    // Both enemies stand at the same distance on either side of the path, so the shot reaches them
    // together; its single hit must still give one report.
    SpawnEnemy({3, 0.55f});
    SpawnEnemy({3, -0.55f});
    int reports = 0;
    TheBattle().OnProjectileHit.Add([&] { ++reports; });
    Launch({1, 0}, "10");
    StepSeconds(0.5f);
    EXPECT_EQ(reports, 1);
}

TEST_F(DirectProjectileTest, AHitBlocksTheUnitForGoodOrForTheDelay) {
    Unit& enemy = SpawnEnemy({0, 9});
    const auto shot = Launch({1, 0}, R"({"Lifetime": 9})");
    // With CanHitAgain the block on the unit is lifted after a delay, which runs out between 0.26
    // and 0.34 seconds.
    shot->CanHitAgain = true;
    shot->MarkHitted(enemy);
    StepSeconds(0.26f);
    EXPECT_TRUE(shot->HittedUnits.Contains(enemy));
    StepSeconds(0.08f);
    EXPECT_FALSE(shot->HittedUnits.Contains(enemy));

    shot->CanHitAgain = false;
    shot->MarkHitted(enemy);
    StepSeconds(1);
    EXPECT_TRUE(shot->HittedUnits.Contains(enemy));
    // Without CanHitAgain the block outlasts any delay, but a dead unit is dropped from the set by
    // the next step.
    Kill(enemy);
    Step();
    EXPECT_FALSE(shot->HittedUnits.Contains(enemy));
}

TEST_F(DirectProjectileTest, KnockbackPushesAlongTheFlight) {
    Gun->Knockback = 10;
    Unit& pushed = SpawnEnemy({0, 3});
    Unit& spared = SpawnEnemy({3, 0});
    // The two shots fly along different axes, so each meets its own enemy and the pushed one
    // cannot disturb the other.
    Launch({0, 1}, "10");
    Launch({1, 0}, R"({"Speed": 10, "DisableKnockack": true})");
    StepSeconds(0.6f);
    EXPECT_GT(pushed.Transform->Position.Y, 3.3f);
    EXPECT_TRUE(IsNear(spared.Transform->Position, {3, 0}));
}

TEST_F(DirectProjectileTest, BonusesAddUpAndCritsFollowTheirOrder) {
    Unit& enemy = SpawnEnemy({0, 9});
    Gun->DamageBonuses = {New<FixedBonus>(0.2f), New<FixedBonus>(-0.1f)};
    Projectile& shot = *Launch({1, 0}, "1");
    const ProjectileInitContext context = Aim({1, 0});
    // Bonuses are summed before they are applied: 100 * (1 + 0.2 - 0.1) = 110. Multiplying them
    // one after another would give 108.
    EXPECT_FLOAT_EQ(context.GetDamage(shot, enemy), 110);

    shot.GuaranteedCritsCount = 1;
    context.BonusStats->MegaCritChance = 101;
    // The mega crit is tried first and leaves the guaranteed crit unspent, which is why the next
    // call still returns 3 and the one after it 0.
    EXPECT_EQ(context.CheckCrit(shot, enemy), 4);
    context.BonusStats->MegaCritChance = 0;
    EXPECT_EQ(context.CheckCrit(shot, enemy), 3);
    EXPECT_EQ(context.CheckCrit(shot, enemy), 0);

    TheHero().Stats->CritChance = 101;
    EXPECT_EQ(context.CheckCrit(shot, enemy), 3);
    // CritChance counts while the hero holds the gun; with an enemy as holder the same context
    // gives no crit.
    Gun->Holder = enemy;
    EXPECT_EQ(context.CheckCrit(shot, TheHero()), 0);
}

TEST_F(DirectProjectileTest, OnlyAProjectileThatInteractsStopsAtAWall) {
    BuildWall(3);
    const auto stopped = Launch({1, 0}, R"({"Speed": 10, "HitCount": 5, "InteractWithObstacles": true})");
    const auto passing = Launch({1, 0}, "10");
    // Contact with the wall just marks the shot, whatever its HitCount; it is destroyed a step
    // later. This catches the moment in between, to read where it stopped.
    ASSERT_TRUE(StepUntil([&] { return stopped->PendingObstacleDestroy; }));
    EXPECT_NEAR(stopped->Position().X, 3, 0.25f);
    Step();
    EXPECT_FALSE(IsFlying(stopped));
    StepSeconds(0.4f);
    EXPECT_GT(passing->Position().X, 6);
}

TEST_F(DirectProjectileTest, EachWallReflectsEveryTimeButCountsOnce) {
    // The walls cover 2 to 4 and -4 to -2, so the shot bounces between inner faces at 2 and -2.
    BuildWall(2);
    BuildWall(-4);
    const auto shot =
        Launch({1, 0}, R"({"Speed": 10, "Lifetime": 9, "HitCount": 5, "ReflectFromWalls": true})", "[]", Bouncer());
    for (const float side : {-1.0f, 1.0f, -1.0f, 1.0f}) {
        ASSERT_TRUE(StepUntil([&] { return shot->Velocity.X * side > 0; }, 1));
        EXPECT_NEAR(shot->GetSpeed(), 10, 0.01f);
    }
    // Four reflections cost two hits, one for each wall: 5 - 2 = 3.
    EXPECT_EQ(shot->HitCount, 3);
}

TEST_F(DirectProjectileTest, APassableWallLetsGhostsThroughEvenIfItIsBuiltLater) {
    constexpr const char* settings = R"({"Speed": 10, "InteractWithObstacles": true})";
    // This shot is in flight before the wall exists, so the wall must also let through projectiles
    // that it did not see being launched.
    const auto early = Launch({1, 0}, settings, R"(["SetGhost"])");
    BuildWall(3, R"("PassableWall": {"ProjectilePass": "Ghost"},)");
    const auto late = Launch({1, 0}, settings, R"(["SetGhost"])");
    const auto solid = Launch({1, 0}, settings);
    // At speed 10 the shots cover 7 units, which takes the ghosts beyond the wall from 3 to 5.
    StepSeconds(0.7f);
    EXPECT_TRUE(IsFlying(early));
    EXPECT_TRUE(IsFlying(late));
    EXPECT_FALSE(IsFlying(solid));
}

TEST_F(DirectProjectileTest, OnlyBattlesAgainstPlayersSweepThePath) {
    SpawnEnemy({2.5f, 0});
    // At this speed the shot jumps over the enemy between two steps, and without a sweep no
    // contact is found.
    Launch({1, 0}, "250");
    Step(2);
    EXPECT_TRUE(HitUnits.empty());

    TheBattle().Arena->Config->BattleType = BattleType::Pvp;
    // The farther enemy is spawned first, so a sweep that took units in spawn order instead of by
    // distance would fail here.
    SpawnEnemy({0, 3.6f});
    Unit& nearer = SpawnEnemy({0, 2});
    Launch({0, 1}, "250");
    Step(2);
    EXPECT_EQ(HitUnits, std::vector<Unit*>{&nearer});
}

TEST_F(DirectProjectileTest, ThePoolGivesBackAProjectileLikeItsTemplate) {
    DirectProjectileFactory::SetPoolingEnabled(true);
    const auto original = Bouncer();
    Unit& enemy = SpawnEnemy({0, 9});
    const auto first = Launch({1, 0}, R"({"Speed": 1, "ReflectFromWalls": true, "InteractWithObstacles": true})",
                              R"([{"$type": "DirectProjectile::SetScale", "Value": 3}, "SetGhost"])", original);
    // An empty subscriber is enough to show whether the pool clears the events. Along with it, the
    // launch and MarkHitted change the scale, ghost state, extra collider and hit units, which
    // must all be back to the template's state below.
    first->OnDestroyed.Add([] {});
    first->MarkHitted(enemy);
    first->Destroy();

    const auto second = DirectProjectileFactory::Create(original, {2, 2});
    // The checks that follow prove something only if the pool handed back the same object.
    ASSERT_EQ(second, first);
    EXPECT_EQ(second->GetSceneObject().Layer(), Battle::Config->Layers.EnemyTrigger);
    EXPECT_EQ(second->GetTransform().LocalScale(), Vector3::One);
    EXPECT_FALSE(second->ExtraCollider->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(second->IsGhost || second->HittedUnits.Contains(enemy));
    EXPECT_FALSE(second->OnUnitHit.HasSubscribers() || second->OnDestroyed.HasSubscribers());

    // A boomerang is not pooled: its handle becomes empty after Destroy instead of waiting for
    // reuse.
    const auto kind = Launch({1, 0}, "1", "[]", Kind("BoomerangProjectile"));
    kind->Destroy();
    Step();
    EXPECT_FALSE(kind);
}

TEST_F(DirectProjectileTest, AProjectileRelaunchedByItsOwnHitKeepsItsNewHitCount) {
    DirectProjectileFactory::SetPoolingEnabled(true);
    SpawnEnemy({2, 0});
    const auto shot = Launch({1, 0}, "10");
    // Runs inside the hit of the first flight, after the recorder that Launch subscribed. The pool
    // returns the same object at once, so the rest of the old hit's handling must not take a hit
    // from the new flight or end it.
    shot->OnUnitHit.Add([&] {
        shot->Destroy();
        EXPECT_EQ(Launch({0, 1}, "10"), shot);
    });
    ASSERT_TRUE(StepUntil([&] { return !HitUnits.empty(); }));
    EXPECT_TRUE(IsFlying(shot));
    EXPECT_EQ(shot->HitCount, 1);
}

TEST_F(DirectProjectileTest, APooledBallisticViewArcsInEveryFlight) {
    DirectProjectileFactory::SetPoolingEnabled(true);
    const auto original =
        Kind("DirectProjectile", R"("Children": [{"Name": "View", "DirectProjectileBallisticViewMovement": {}}],)");
    // The second flight reuses the first projectile, so the view has to start its arc afresh.
    for (int flight = 0; flight < 2; ++flight) {
        const auto shot = Launch({1, 0}, R"({"Speed": 1, "Lifetime": 1})", "[]", original);
        StepSeconds(0.5f);
        EXPECT_NEAR(shot->GetTransform().Child(0).LocalPosition().Y, 1.23f, 0.12f);
        ASSERT_TRUE(StepUntil([&] { return !IsFlying(shot); }));
    }
}

TEST_F(DirectProjectileTest, ATemplateThatCannotBePooledFailsTheContentCheck) {
    EXPECT_ANY_THROW(Kind("DirectProjectile", R"("DestroyInPlayMode": {},)")->CheckContent());
    EXPECT_ANY_THROW(Kind("DirectProjectile", R"("SoundFx": "Shot",)")->CheckContent());
    // The sound is allowed here because this kind does not go through the pool.
    EXPECT_NO_THROW(Kind("BoomerangProjectile", R"("SoundFx": "Shot",)")->CheckContent());
}

TEST_F(DirectProjectileTest, FlyingAllocatesNothing) {
    const auto shot = Launch({1, 0}, R"({"Speed": 1, "Lifetime": 9})");
    // Lets the first steps do their one-time allocations before counting starts.
    Step(3);
    const AllocationCounter allocations;
    shot->Update(0.02f);
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(DirectProjectileTest, AnExtraTriggerWidensTheHit) {
    Unit& beside = SpawnEnemy({3, 1.2f});
    const auto wide = Kind("DirectProjectile", R"("Children": [{"Name": "Halo", "Layer": "EnemyTrigger",
        "CircleCollider": {"IsTrigger": true, "Radius": 1}, "DirectProjectileExtraTrigger": {}}],)");
    const auto shot = Launch({1, 0}, "10", "[]", wide);
    // The trigger passes its contacts to the projectile set here. The bullet's own radius of 0.1
    // would miss an enemy 1.2 off the path; the halo of radius 1 reaches it.
    shot->GetComponentInChildren<DirectProjectileExtraTrigger>()->Projectile = shot;
    StepSeconds(0.5f);
    EXPECT_EQ(HitUnits, std::vector<Unit*>{&beside});
}

}

}
