/*
 * Puts movement and weapon components on units in a running battle, advances it in fixed steps and
 * checks where the units go, how fast, and what is left behind. Most components are written as
 * JSON and spawned through SpawnMover or SpawnCharger, so parsing and creation are exercised
 * together with behaviour. The expected figures rest on a few shared values: a step lasts 0.02 s,
 * a plain enemy has speed 2 and 30 health, and the hero starts at the origin with 100 health.
 * Several tests also remove or swap a component in mid-action, to check that locks, speed changes
 * and weapon views go with it.
 */
#include "battle/behaviours/components/Chargers.h"
#include "battle/behaviours/components/MoveByPath.h"
#include "battle/behaviours/components/MoveRandomly.h"
#include "battle/behaviours/components/Navigation.h"
#include "battle/behaviours/components/Patrol.h"
#include "battle/behaviours/components/Pursuit.h"
#include "battle/behaviours/components/SpeedupWithCharge.h"
#include "battle/behaviours/components/ThorHammerMoveAroundHero.h"
#include "battle/behaviours/components/WeaponController.h"
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/hero/BattleHeroConfig.h"
#include "battle/units/UnitView.h"
#include "battle/units/projectiles/Projectile.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "battle/units/weapons/WeaponView.h"
#include "core/components/display/Motions.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

class MovementComponentTest : public BattleTest {
protected:
    // Every test body needs the battle, its hero and its configuration, so the battle starts here.
    MovementComponentTest() { StartBattle(); }

    // The components text goes inside a JSON array, so several are separated by commas. The text
    // in more follows the closed array and must begin with its own comma.
    static Unit& SpawnMover(Vector2 position, const std::string& components, const std::string& more = "") {
        return SpawnEnemy(position, R"({"Components": [)" + components + "]" + more + "}");
    }

    // Charge components report an error when the unit has no charge animations, so the animations
    // and a view come with every charger.
    static Unit& SpawnCharger(Vector2 position, const std::string& component) {
        return SpawnMover(position, component + R"(, "ChargerAnimations")", R"(, "View": "Tests/Battle/ChargerView")");
    }

    static Vector2 At(const Unit& unit) { return unit.Transform->Position; }

    // Calls the collision handler directly with one contact against the hero's collider, so a test
    // can pick the exact normal without arranging a real collision.
    static void Touch(Unit& unit, Vector2 normal) {
        Collision collision = {.Other = TheHero().Transform->GetCollider(), .ContactCount = 1};
        collision.Contacts[0].Normal = normal;
        unit.Transform->OnCollisionStay()(collision);
    }
};

TEST_F(MovementComponentTest, SteersByTheDistanceToTheTarget) {
    // The hero's 2 decides where walking stops, not the component's 1.5 nor their sum 3.5: a unit
    // at 2.01 still walks and one at 2 stands.
    Battle::Config->Hero()->AdditionalDistanceForMoveToHero = 2;
    const std::string walk = R"({"$type": "MoveToHero::Creator", "Distance": 1.5})";
    const std::string band = R"({"$type": "StayAtDistanceFromHero::Creator", "MinDistance": 3, "MaxDistance": 5})";
    const std::string wander =
        R"({"$type": "MoveRandomly::Creator", "ChangeDirectionTime": 5, "DistanceToHero": 3, "ReturnToHeroDistance": 8})";
    // With the hero at the origin and the unit on the positive X axis, -1 means towards him, 1
    // away from him and 0 standing.
    const std::tuple<std::string, float, float> cases[] = {
        {walk, 2.01f, -1}, {walk, 2, 0},   {band, 5.01f, -1}, {band, 5, 0},
        {band, 2.99f, 1},  {wander, 3, 1}, {wander, 9, -1},   {R"("FearRunFromHero")", 15, 1},
    };
    for (const auto& [component, distance, direction] : cases) {
        Unit& unit = SpawnMover({distance, 0}, component);
        Step();
        EXPECT_NEAR(unit.Move->MoveDirection().X, direction, 1e-4f) << component << " at " << distance;
        // Removing the unit leaves the axis free for the next case.
        TheBattle().DestroyUnit(unit);
    }
}

TEST_F(MovementComponentTest, ChangesSpeed) {
    // Starting at speed 2 and gaining 4 a second, the sprinter has 2 + 25 * 0.08 = 4 after 25
    // steps. After 55 it would have 6.4 and is held at 6. Once within 2 of the hero it drops back
    // to 2.
    Unit& sprinter = SpawnMover({12, 0}, R"({"$type": "MoveToHeroWithAcceleration::Creator",
        "Distance": [3, 15], "ReachedDistance": 2, "MaxSpeed": 6, "Acceleration": 4})");
    Unit& slowing =
        SpawnMover({0, 9}, R"({"$type": "UnitSetSpeed", "Speed": 1, "SpeedValue": 9, "RandomDirection": true},
        {"$type": "UnitSetAvoidObstacles", "AvoidObstaclesRadius": 0.7}, {"$type": "DecelerationSpeed", "Deceleration": 4})");
    Step(12);
    // Speed is used rather than SpeedValue: 1 - 12 * 0.08 = 0.04. The thirteenth step would go
    // below zero and is stopped at 0.
    EXPECT_NEAR(slowing.Move->Speed(), 0.04f, 1e-4f);
    EXPECT_EQ(slowing.Move->AvoidObstaclesRadius(), 0.7f);
    Step(13);
    EXPECT_EQ(slowing.Move->Speed(), 0);
    EXPECT_NEAR(sprinter.Move->Speed(), 4, 1e-3f);
    Step(30);
    EXPECT_EQ(sprinter.Move->Speed(), 6);
    StepSeconds(2);
    EXPECT_EQ(sprinter.Move->Speed(), 2);
    EXPECT_NEAR(At(sprinter).X, 2, 0.1f);
}

TEST_F(MovementComponentTest, ChaserActsOnceAtTheNearestEnemy) {
    SpawnEnemy({-9, 0});
    SpawnEnemy({5, 0});
    const auto chase = Parse<IUnitComponentCreator>(R"({"$type": "ChaseNearestEnemy::Creator", "ReachDistance": 2,
        "FinishAction": {"$type": "UnitActions::Damage", "Value": 7}})");
    TheHero().Add(chase->Create(TheHero()));
    StepSeconds(3);
    // The enemy at 5 is nearer than the one at -9, and ReachDistance stops the hero 2 short of it.
    // One run of the action takes 7 from the chaser's own 100 health, and standing there for the
    // rest of the time must not repeat it.
    EXPECT_NEAR(At(TheHero()).X, 3, 0.2f);
    EXPECT_EQ(TheHero().Health->Health, 93);
}

TEST_F(MovementComponentTest, WandererBouncesAndFreesItsAttackWhenSwappedOut) {
    // A count of -1 keeps the swap from happening, since the number of enemies left is not
    // negative. Raising it to 9999 below sets it off at a chosen moment.
    Unit& unit = SpawnMover({3, 0}, R"({"$type": "MoveRandomly::Creator", "ChangeDirectionTime": 9, "DistanceToHero": 6,
        "LockAttackWhileCloseToHero": true, "ChangeBehaviour": {"EnemiesCount": -1, "Behaviour": "MoveToHero"}})");
    MoveRandomly& wander = *unit.GetComponent<MoveRandomly>();
    Step();
    EXPECT_TRUE(unit.AttackLocker.IsLocked());
    Touch(unit, Vector2::Right);
    EXPECT_TRUE(wander.CurrentDirection.IsNear(Vector2::Right));
    Touch(unit, Vector2::Left);
    EXPECT_TRUE(wander.CurrentDirection.IsNear(Vector2::Left));

    wander.ChangeBehaviour->EnemiesCount = 9999;
    Step();
    EXPECT_TRUE(unit.GetComponent<MoveToHero>());
    // The lock was taken by the component that has just gone, so it must be released with it or
    // the unit could not attack again.
    EXPECT_FALSE(unit.AttackLocker.IsLocked());
}

TEST_F(MovementComponentTest, StandingUnitIsSentOff) {
    Unit& unit = SpawnMover({8, 0}, R"({"$type": "UnitSetRandomMoveDirectionIfNoMove", "Time": 0.2})");
    // Ten steps are exactly the 0.2 s the unit may stand still, so it has not been sent off yet.
    Step(10);
    EXPECT_FALSE(unit.Move->IsMoving());
    EXPECT_TRUE(StepUntil([&] { return unit.Move->IsMoving(); }, 3));
}

TEST_F(MovementComponentTest, SupporterServesHurtAlliesInTurn) {
    Unit& near = SpawnEnemy({8, 3});
    Unit& far = SpawnEnemy({8, -6});
    // Both allies drop from 30 to 10. The one-point action then makes each service visible as a
    // fall to 9: first the ally 3 away, then the one 6 away, before the first gets a second turn.
    Hit(near, 20);
    Hit(far, 20);
    SpawnMover({8, 0}, R"({"$type": "SupportEnemy::Creator", "Cooldown": 0.5, "Distance": 2, "ChangeDirectionTime": 1,
        "ActionToTarget": {"$type": "UnitActions::Damage", "Value": 1}})");
    ASSERT_TRUE(StepUntil([&] { return near.Health->Health == 9; }));
    EXPECT_EQ(far.Health->Health, 10);
    ASSERT_TRUE(StepUntil([&] { return far.Health->Health == 9; }));
    EXPECT_EQ(near.Health->Health, 9);
}

TEST_F(MovementComponentTest, ChargeWindsUpDashesBrakesAndReloads) {
    Unit& unit = SpawnCharger({11, 0}, R"({"$type": "MoveToHeroWithCharge::Creator", "MoveDistance": 1,
        "ChargeDistance": 10, "ChargeAcceleration": 150, "ChargeDuration": 0.4, "ChargeReloadTime": 1})");
    const Dash& dash = *unit.GetComponent<Dash>();
    const auto reaches = [&](Dash::ChargeState state) { return StepUntil([&] { return dash.State == state; }, 2); };

    ASSERT_TRUE(reaches(Dash::ChargeState::StartCharge));
    Step(10);
    // The unit has walked from 11 to its ChargeDistance of 10 and stays there while it winds up.
    EXPECT_NEAR(At(unit).X, 10, 0.1f);
    ASSERT_TRUE(reaches(Dash::ChargeState::Charging));
    Step(2);
    // ChargeAcceleration is a percentage added to the normal speed: 2 * (1 + 1.5) = 5, negative
    // because the hero is to the left.
    EXPECT_NEAR(unit.Move->Velocity().X, -5, 1e-3f);
    ASSERT_TRUE(reaches(Dash::ChargeState::StopCharge));
    Step(7);
    // Braking is gradual, so seven steps in about half of the dash speed is left; the wide
    // tolerance allows for the exact step.
    EXPECT_NEAR(unit.Move->Velocity().X, -2.5f, 0.6f);
    ASSERT_TRUE(reaches(Dash::ChargeState::NotCharging));
    // Still inside the reload time of 1 s, so the unit walks at its normal 2 instead of dashing.
    StepSeconds(0.9f);
    EXPECT_NEAR(unit.Move->Velocity().X, -2, 1e-3f);
    EXPECT_TRUE(reaches(Dash::ChargeState::StartCharge));
}

TEST_F(MovementComponentTest, ChargerSwappedOutInMidDashWalksAgain) {
    Unit& unit = SpawnCharger({15, 0}, R"({"$type": "MoveRandomlyWithCharge::Creator", "ChargeDistance": 20,
        "ChargeAcceleration": 100, "ChargeDuration": 0.4, "ChangeBehaviour": {"EnemiesCount": -1, "Behaviour": "MoveToHero"}})");
    StepSeconds(0.7f);
    // An acceleration of 100 doubles the speed to 4, which proves the swap below happens during
    // the dash.
    ASSERT_NEAR(unit.Move->Velocity().X, -4, 1e-3f);
    unit.GetComponent<MoveRandomlyWithCharge>()->ChangeBehaviour->EnemiesCount = 9999;
    StepSeconds(1);
    // The dash's speed bonus must leave with its component; otherwise the new behaviour would go
    // on at 4.
    EXPECT_NEAR(unit.Move->Velocity().X, -2, 1e-3f);
}

TEST_F(MovementComponentTest, OtherKindsOfCharge) {
    Unit& hopper = SpawnCharger({1.5f, 0}, R"({"$type": "MoveOnlyByCharge::Creator", "KeepDistanceFromHero": 2,
        "ChargeDuration": 1, "ChargeReloadTime": 0.2})");
    Unit& runner = SpawnCharger({0, 9}, R"({"$type": "SpeedupWithCharge::Creator", "ChargeDistance": 20,
        "ChargeAcceleration": 50, "ChargeDuration": 0.5, "ChargeReloadTime": 9})");
    StepSeconds(0.4f);
    // The hopper does not walk between dashes. When it does dash it moves away, because 1.5 is
    // closer than the 2 it keeps from the hero.
    EXPECT_EQ(At(hopper).X, 1.5f);
    StepSeconds(0.6f);
    EXPECT_NEAR(hopper.Move->Velocity().X, 2, 1e-3f);
    // Here the charge appears as a multiplier of 1 + 50 / 100 = 1.5. The reload of 9 s keeps a
    // second dash out of the later check.
    EXPECT_NEAR(runner.Move->SpeedMultiplayer(), 1.5f, 1e-4f);
    StepSeconds(1);
    EXPECT_NEAR(runner.Move->SpeedMultiplayer(), 1, 1e-4f);

    SpawnMover({0, -9}, R"("MoveOnlyByCharge")");
    StepSeconds(2);
    EXPECT_TRUE(TakeError("Charge component without charge animations!"));
}

TEST_F(MovementComponentTest, PathReportsProgressPausesAndRestoresTheSpeed) {
    const auto creator = Parse<MoveByPath::Creator>(
        R"({"Loop": false, "IsGoalPath": true, "StopAtPointTime": 1, "Speed": 1, "SpeedMultiplayer": 0.5})");
    // The repeated point adds a leg of zero length, which must not upset the progress. The whole
    // path is 3 + 0 + 1 = 4 long.
    for (const Vector2 point : {Vector2{8, 0}, Vector2{8, 0}, Vector2{8, 1}}) {
        creator->Points.push_back(SceneObject::Create("Point")->GetTransform());
        creator->Points.back()->SetPosition(Vector3(point));
    }
    Unit& unit = SpawnEnemy({5, 0});
    unit.CreateComponents({creator});
    Step(51);
    // The multiplier of 0.5 is added to 1, so the unit covers 1.5 in a second and has done 1.5 / 4
    // = 0.375 of the path.
    EXPECT_NEAR(TheBattle().GoalPathProgress, 0.375f, 0.01f);
    StepSeconds(2);
    EXPECT_NEAR(At(unit).X, 8, 0.1f);
    // Without the stops the whole path would take 4 / 1.5 = 2.7 s and be over by now; the pause at
    // the corner holds Y at 0.
    EXPECT_EQ(At(unit).Y, 0);
    StepSeconds(3);
    EXPECT_EQ(TheBattle().GoalPathProgress, 1);
    EXPECT_EQ(unit.Move->Speed(), 2);
    EXPECT_EQ(unit.Move->SpeedMultiplayer(), 1);
}

TEST_F(MovementComponentTest, PointsOnTheUnitItselfLeaveItStandingWithFiniteValues) {
    // Each unit gets a division by zero to avoid: a goal path of no length, a navigation path
    // between equal points, and a patrol at speed 0 whose travel time depends on that speed.
    const Vector2 spot = {5, 0};
    Unit& walker = SpawnEnemy(spot);
    const auto path = Parse<MoveByPath::Creator>(R"({"Loop": false, "IsGoalPath": true})");
    for (int point = 0; point < 2; ++point) {
        path->Points.push_back(SceneObject::Create("Point")->GetTransform());
        path->Points.back()->SetPosition(Vector3(spot));
    }
    walker.CreateComponents({path});
    Unit& navigator = SpawnEnemy(spot + Vector2{0, 3});
    const Ref<MoveByNavPath> navigation = New<MoveByNavPath>(navigator);
    navigator.Add(navigation);
    navigation->SetPath({At(navigator), At(navigator)});
    Unit& guard = SpawnMover({90, 90}, R"({"$type": "UnitSetSpeed", "Speed": 0}, {"$type": "Patrol::Creator",
        "PatrolRadius": 1, "StartFollowDistance": 0, "StopFollowDistance": 1, "MaxFollowRadius": 1,
        "FollowComponent": "MoveToHero"})");

    Step();
    EXPECT_EQ(TheBattle().GoalPathProgress, 1);
    for (Unit* unit : {&walker, &navigator, &guard}) {
        Step();
        EXPECT_TRUE(std::isfinite(unit->Move->MoveDirection().X));
        EXPECT_TRUE(std::isfinite(At(*unit).X) && std::isfinite(At(*unit).Y));
    }
    // Only NaN is ruled out here; an infinite time would be acceptable for a guard that cannot
    // move.
    EXPECT_FALSE(std::isnan(guard.GetComponent<Patrol>()->RemainPatrolToTargetTime));
}

TEST_F(MovementComponentTest, PatrolStaysNearItsOriginUntilTheTargetComes) {
    Unit& unit = SpawnMover({12, 0}, R"({"$type": "Patrol::Creator", "PatrolRadius": 3, "MaxFollowRadius": 10,
        "StartFollowDistance": 5, "StopFollowDistance": 8, "WaitTime": 0.2, "FollowComponent": "MoveToHero"})");
    float farthest = 0;
    // Eight seconds cover several patrol legs. The upper bound is the radius of 3 plus a little
    // for overshoot, and the lower one proves that the unit patrolled at all.
    for (int step = 0; step < 400; ++step) {
        Step();
        farthest = std::max(farthest, Vector2::Distance(At(unit), {12, 0}));
    }
    EXPECT_GT(farthest, 1);
    EXPECT_LT(farthest, 3.1f);

    // Four away is inside StartFollowDistance, so the unit turns straight up to the hero. The
    // second teleport puts him far beyond StopFollowDistance and the unit falls back to waiting.
    TheHero().Transform->Teleport(At(unit) + Vector2{0, 4});
    Step(2);
    EXPECT_NEAR(unit.Move->MoveDirection().Y, 1, 0.01f);
    TheHero().Transform->Teleport({-10, 0});
    Step(2);
    EXPECT_EQ(unit.GetComponent<Patrol>()->CurrentState, Patrol::State::Wait);
}

TEST_F(MovementComponentTest, OrbitersShareTheirCircleEvenly) {
    // On a circle of radius 3, a speed of 4.712389 is 4.712389 / 3 = 1.5708 radians a second, a
    // quarter turn.
    const std::string orbit = R"({"$type": "MoveAroundHero::Creator", "DistanceFromHero": 3, "Speed": 4.712389})";
    Unit& lead = SpawnMover({9, 0}, orbit);
    Unit& second = SpawnMover({9, 3}, orbit);
    Unit& third = SpawnMover({9, 6}, orbit);
    const Vector2 start = At(lead);
    StepSeconds(1);
    EXPECT_NEAR(At(lead).Magnitude(), 3, 0.01f);
    EXPECT_NEAR(Vector2::SignedAngle(start, At(lead)), 90, 1);
    EXPECT_NEAR(Vector2::SignedAngle(At(lead), At(second)), 120, 1);
    EXPECT_NEAR(Vector2::SignedAngle(At(lead), At(third)), -120, 1);

    TheBattle().DestroyUnit(lead);
    Step(10);
    // With one of three gone, the remaining two spread from 120 to 180 degrees apart.
    EXPECT_NEAR(Vector2::Angle(At(second), At(third)), 180, 1);
}

TEST_F(MovementComponentTest, HammersLeaveTheirOrbitForAnEnemyAndComeBack) {
    const std::string orbit = R"({"$type": "ThorHammerMoveAroundHero::Creator", "DistanceFromHero": 3, "Speed": 5,
        "SearchDistanceFromHero": 9, "Acceleration": 30, "Deacceleration": 30, "ReachTargetDistance": 1.2})";
    const auto spawnHammer = [&]() -> Unit& {
        Unit& unit = SpawnMover({9, 0}, orbit);
        // Off the enemy list, a hammer cannot be picked as a target itself. Without a solid
        // collider it can share its starting point with the other one and pass through bodies.
        std::erase(TheBattle().Enemies, Ref<Unit>(&unit));
        unit.Transform->DisableSolidCollider();
        return unit;
    };
    Unit& first = spawnHammer();
    Unit& second = spawnHammer();
    Unit& enemy = SpawnEnemy({8, 0});
    ASSERT_TRUE(StepUntil([&] { return Vector2::Distance(At(first), At(enemy)) < 1.2f; }));

    Kill(enemy);
    StepSeconds(15);
    EXPECT_NEAR(At(first).Magnitude(), 3, 0.05f);
    EXPECT_NEAR(Vector2::Angle(At(first), At(second)), 180, 3);
}

TEST_F(MovementComponentTest, BallSpinsWithItsSpeed) {
    Unit& unit = SpawnEnemy({5, 0});
    const Handle<RotateOnAxis> spin = unit.Transform->View->AddComponent<RotateOnAxis>();
    unit.CreateComponents({Parse<IUnitComponentCreator>(
        R"({"$type": "SoccerBallRotation", "MinRotation": 0, "MaxRotation": 720, "MaxSpeed": 4})")});
    Step();
    // Speed 2 is half of MaxSpeed, so the spin is half of the range: 2 / 4 * 720 = 360.
    EXPECT_EQ(spin->rotationSpeed.Z, 360);
}

TEST_F(MovementComponentTest, BouncesOffWallsAndTheScreen) {
    Unit& ball = SpawnMover({18, 0}, R"("UnitBounceFromWalls")");
    ball.Move->SetDirection({0.6f, 0.8f});
    StepSeconds(2);
    EXPECT_NEAR(ball.Move->MoveDirection().X, -0.6f, 0.01f);
    ball.Move->SetDirection(Vector2::Right);
    Touch(ball, Vector2::Left);
    // A head-on hit is not sent straight back: the new direction is between 15 and 75 degrees from
    // the normal.
    EXPECT_NEAR(Vector2::Angle(ball.Move->MoveDirection(), Vector2::Left), 45, 30.01f);

    Spawn(R"({"Camera": {}, "Position": [0, 0, -10]})");
    Unit& stray = SpawnMover({15, 15}, R"("UnitBounceFromScreen")");
    stray.Move->SetDirection({0.6f, 0.8f});
    Step(3);
    // Leaving the screen at the side turns X and keeps Y.
    EXPECT_EQ(stray.Move->MoveDirection(), (Vector2{-0.6f, 0.8f}));
}

TEST_F(MovementComponentTest, PushingDrainsAndDestroysAnObstacle) {
    Unit& crate = SpawnMover({TheHero().Transform->ColliderSize + 0.55f, 0}, R"("PushToDestroy")");
    crate.SetIsObstacle(true);
    // Held separately, so the health can still be read after the crate is destroyed.
    const Ref<UnitHealth> health = crate.Health;
    Hit(crate, 10);
    // An ordinary hit leaves no mark on the crate; pushing is what wears it down.
    EXPECT_EQ(health->Health, 30);

    // With avoidance on, the hero would steer around the crate instead of pressing against it.
    TheHero().Move->SetAvoidObstaclesRadius(0);
    TheHero().Move->SetDirection(Vector2::Right);
    Step(21);
    // About 18 health is lost in 21 steps, close to 0.9 a step. Letting go for one step restores
    // all 30, so the last push has to last about 34 steps without a break; 37 leaves some room.
    EXPECT_NEAR(health->Health, 12, 1);
    TheHero().Move->SetDirection(Vector2::Zero);
    Step();
    EXPECT_EQ(health->Health, 30);
    TheHero().Move->SetDirection(Vector2::Right);
    Step(37);
    EXPECT_TRUE(health->IsDead);
}

TEST_F(MovementComponentTest, WeaponsPassOverAnObstacleThatMustBePushed) {
    SpawnMover({2, 0}, R"("PushToDestroy")");
    GivePistol();
    // The crate is nearer than the enemy spawned afterwards, so a weapon that accepted it as a
    // target would fire here.
    EXPECT_FALSE(StepUntil([] { return Scenes::FindComponent<Projectile>() != nullptr; }, 2));
    Unit& enemy = SpawnEnemy({-5, 0});
    EXPECT_TRUE(StepUntil([&] { return enemy.Health->Health < 30; }, 2));
}

TEST_F(MovementComponentTest, InlineGunHurtsTheHeroAndLeavesNothingOnThePooledBody) {
    Unit& unit =
        SpawnMover({5, 0}, R"({"$type": "LaunchProjectile", "Projectile": "Tests/Battle/EnemyBullet", "Config": 20,
        "ProjectileInitAction": "DamageOnHit", "Damage": 7, "Firerate": 1, "Range": 6})");
    StepSeconds(2.5f);
    // Two shots of 7 land within 2.5 s: 100 - 14 = 86.
    EXPECT_EQ(TheHero().Health->Health, 86);
    TheBattle().DestroyUnit(unit);
    Step();
    // Inactive objects are searched too, because a view left on a body waiting in the pool would
    // reappear with the next unit that uses it.
    EXPECT_TRUE(Scenes::FindComponents<WeaponView>(Inactive::Include).empty());
}

TEST_F(MovementComponentTest, SwordsmanStandsWhileHeSwings) {
    Unit& unit = SpawnMover({9, 0}, R"("MoveToHero", {"$type": "AddMeleeWeapon", "View": "Tests/Weapons/Sword",
        "Range": 20, "Firerate": 1, "Damage": 5}, "UnitPauseMoveWhenShot")");
    ASSERT_TRUE(StepUntil([&] { return unit.Move->SpeedMultiplayer() < 0; }));
    // Another effect changes the multiplier during the pause. Ending at 1 - 0.5 = 0.5 shows that
    // the pause takes back its own share rather than restoring a remembered value, which would
    // wipe out this change.
    unit.Move->SetSpeedMultiplayer(unit.Move->SpeedMultiplayer() - 0.5f);
    ASSERT_TRUE(StepUntil([&] { return unit.Move->SpeedMultiplayer() > 0; }));
    EXPECT_EQ(unit.Move->SpeedMultiplayer(), 0.5f);
}

TEST_F(MovementComponentTest, ControllerRestsItsWeaponAndReplacesItInPlace) {
    Unit& unit = SpawnMover({9, 0}, R"({"$type": "WeaponController::Creator", "Weapon": "Tests/Battle/Pistol",
        "LocalPostion": [0, 1], "StopAttackCondition": []})");
    SpawnEnemy({14, 0});
    // An empty StopAttackCondition list keeps the weapon at rest, although there is a hero to
    // shoot at.
    EXPECT_FALSE(StepUntil([] { return Scenes::FindComponent<Projectile>() != nullptr; }, 2));

    WeaponController& controller = *unit.GetComponent<WeaponController>();
    // Holding the old weapon allows asking it afterwards whether it was removed.
    const Ref<Weapon> old = controller.Weapon;
    controller.OverrideWeapon(*old->Config);
    EXPECT_TRUE(old->IsRemoved());
    // The new weapon takes over the offset of the old one: {9, 0} + {0, 1}.
    EXPECT_TRUE(controller.Weapon->ViewTransform()->Position2D().IsNear({9, 1}));
}

TEST_F(MovementComponentTest, ControllerLeavesNoWeaponOnAPooledBody) {
    Unit& unit = SpawnMover({9, 0}, R"({"$type": "WeaponController::Creator", "Weapon": "Tests/Battle/Pistol"})");
    const Handle<Transform> mount = unit.GetComponent<WeaponController>()->Weapon->ViewTransform()->Parent();
    const Handle<Transform> body = mount->Parent();
    TheBattle().DestroyUnit(unit);
    Step(2);
    // The body outlives the unit and can be reused, while the mount added for the weapon must be
    // gone from it.
    EXPECT_TRUE(body);
    EXPECT_FALSE(mount);
}

}

}
