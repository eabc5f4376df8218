/*
 * Checks the options that adjust a projectile after its settings are applied, such as hit counts,
 * new targets, homing, scale and landing marks. Options work on the values that the settings left
 * and run in list order. The last test goes through an executor instead of Launch, so it reads the
 * flying projectiles from ActiveProjectiles and judges the result by the enemy's health.
 */
#include "ProjectileTest.h"

namespace game {

namespace {

using LaunchOptionTest = ProjectileTest;

TEST_F(LaunchOptionTest, HitCountsAndDamageLossAreAdjustedWithinTheirLimits) {
    constexpr const char* options = R"([{"$type": "DirectProjectile::AddHitCount", "Count": 2},
        {"$type": "DirectProjectile::AddHitCountFromVariable", "Count": 1.9},
        {"$type": "DirectProjectile::AddReduceDamageByHit", "Percent": 30}])";
    const auto raised = Launch({1, 0}, R"({"Speed": 1, "ReduceDamageByHit": 80})", options);
    // The count starts at 1 and the fraction is dropped: 1 + 2 + 1.9 becomes 4. The damage loss of
    // 80 + 30 is capped at 100.
    EXPECT_EQ(raised->HitCount, 4);
    EXPECT_EQ(raised->ReduceDamageByHit, 100);
    // A count of 0 is left as it is, not raised by the adding options.
    EXPECT_EQ(Launch({1, 0}, R"({"Speed": 1, "HitCount": 0})", options)->HitCount, 0);
    EXPECT_EQ(Launch({1, 0}, "1", R"([{"$type": "DirectProjectile::SetHitCount", "Count": 7.5}])")->HitCount, 7);
}

TEST_F(LaunchOptionTest, ARicochetGoesToTheNearestFreshEnemyWithItsLifetimeRenewed) {
    const std::vector<Unit*> chain{&SpawnEnemy({4, 0}), &SpawnEnemy({4, 4}), &SpawnEnemy({0, 5})};
    SpawnEnemy({-6, 5});
    // A lifetime of 0.5 at speed 10 covers 5 units, but the chain is about 12 long, so the
    // lifetime must start anew at each hit.
    const auto shot = Launch({1, 0}, R"({"Speed": 10, "Lifetime": 0.5, "HitCount": 9})",
                             R"([{"$type": "DirectProjectile::ChangeTargetOnHit", "NextTargetInRange": 5},
                                 {"$type": "DirectProjectile::ChangeScaleOnHit", "ScaleMultiplayer": 1.1}])");
    ASSERT_TRUE(StepUntil([&] { return HitUnits.size() == 3; }));
    EXPECT_EQ(HitUnits, chain);
    // From the third enemy the last one is 6 away, beyond the range of 5, and the others have been
    // hit already, so no target is left.
    EXPECT_FALSE(shot->TargetUnit);
    EXPECT_NEAR(shot->GetSpeed(), 10, 0.01f);
    // Three hits scale it by 1.1 each: 1.1 * 1.1 * 1.1 = 1.331.
    EXPECT_NEAR(shot->GetTransform().LocalScale().X, 1.331f, 0.001f);
}

TEST_F(LaunchOptionTest, OnlyAPlainProjectileChangesItsTargetAtTheLaunch) {
    SpawnEnemy({0, 4});
    constexpr const char* options = R"([{"$type": "DirectProjectile::ChangeTargetOnInit", "TargetInRange": 5}])";
    // The shot is aimed along X, but the option turns it to the enemy at (0, 4) before it flies;
    // the boomerang below keeps its aim.
    EXPECT_TRUE(IsNear(Launch({1, 0}, "2", options)->GetVelocity(), {0, 2}));
    EXPECT_TRUE(IsNear(Launch({1, 0}, "2", options, Kind("BoomerangProjectile"))->GetVelocity(), {2, 0}));
}

TEST_F(LaunchOptionTest, AHomingShotFollowsItsTargetAndThenTheNextOne) {
    Unit& first = SpawnEnemy({0, 8});
    Unit& second = SpawnEnemy({-5, 0});
    const auto shot = Launch({1, 0}, R"({"Speed": 5, "Lifetime": 9})",
                             R"([{"$type": "DirectProjectile::UnitAutoAim", "Target": "CurrentTarget"},
              {"$type": "DirectProjectile::ChangeTargetOnCurrentTargetDead", "NextTargetInRange": 20}])",
                             {}, first);
    StepSeconds(0.4f);
    // The aim was along X, so this direction comes from homing on the first enemy.
    EXPECT_TRUE(IsNear(shot->GetVelocity(), {0, 5}));
    Kill(first);
    StepSeconds(2);
    EXPECT_EQ(HitUnits, std::vector<Unit*>{&second});
}

TEST_F(LaunchOptionTest, TheSizeChangesOverTimeAndThenStays) {
    const auto shot =
        Launch({1, 0}, R"({"Lifetime": 9})",
               R"([{"$type": "DirectProjectile::ChangeScaleDuringTime", "SizeStart": 1, "SizeEnd": 3, "Time": 2}])");
    StepSeconds(1);
    // Halfway through the 2 seconds the size is halfway from 1 to 3.
    EXPECT_NEAR(shot->GetTransform().LocalScale().X, 2, 0.03f);
    StepSeconds(3);
    EXPECT_NEAR(shot->GetTransform().LocalScale().X, 3, 0.03f);
}

TEST_F(LaunchOptionTest, TheLandingMarkGrowsAndGoesWithTheProjectile) {
    AddContent("templates/Spot.json", "{}");
    Launch({1, 0}, R"({"Speed": 4, "Lifetime": 1})",
           R"([{"$type": "DirectProjectile::AddHitMark", "OverlayViewTemplate": "Spot", "Radius": 2}])");
    const Handle<Transform> overlay = TheBattle().BattleSpawnedRoot->Find("Spot");
    // The mark lies where the flight ends, speed 4 * lifetime 1, not at the aimed point (1, 0).
    EXPECT_TRUE(IsNear(overlay->Position2D(), {4, 0}));
    EXPECT_EQ(overlay->LocalScale().X, 0);
    StepSeconds(0.5f);
    // Half of the flight has grown the mark to half of its radius of 2.
    EXPECT_NEAR(overlay->LocalScale().X, 1, 0.05f);
    StepSeconds(0.6f);
    EXPECT_FALSE(overlay);
}

TEST_F(LaunchOptionTest, TheExecutorFiresItsFanWithPausesAndItsOwnDamage) {
    Unit& enemy = SpawnEnemy({5, 0});
    bool isDone = false;
    RunExecutor(R"({"$type": "DirectProjectile::LaunchExecutor", "Projectile": "Tests/Battle/Bullet",
                    "ProjectilesCount": 3, "DispersionAngle": 1, "PauseBetweenProjectiles": 0.2,
                    "Damage": 7, "Range": 8, "Speed": 10, "ProjectileInitAction": "DamageOnHit"})",
                {}, [&] { isDone = true; });
    ASSERT_EQ(DirectProjectile::ActiveProjectiles().size(), 1);
    // The fan decides the direction, so the enemy is moved onto the path the first shot really
    // took, 5 units out.
    const Vector2 direction = DirectProjectile::ActiveProjectiles()[0]->GetVelocity().Normalized();
    enemy.Transform->Teleport(direction * 5);
    StepSeconds(0.3f);
    // With a pause of 0.2 the second shot has left by now and the third has not.
    EXPECT_EQ(DirectProjectile::ActiveProjectiles().size(), 2);
    StepSeconds(1);
    EXPECT_TRUE(isDone);
    EXPECT_FLOAT_EQ(enemy.Health->Health, 9);
}

}

}
