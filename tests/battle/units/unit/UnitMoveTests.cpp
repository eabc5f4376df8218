/*
 * Checks how walking, added velocities, locks and obstacles combine into the velocity of a unit's
 * body. Most tests set something on Move and call NextVelocity, which runs the unit's physics
 * update for a quarter of a second and reads the body. The last three use units that stand still,
 * spawned with UnitNoMove, and step the whole battle where time has to pass.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/UnitMove.h"
#include "battle/units/unit/UnitNoMove.h"
#include "engine/scene/Transform.h"

namespace game {
namespace {

using enum AddedVelocityType;

class UnitMoveTest : public BattleTest {
protected:
    Handle<Unit> Walker;
    Ref<IUnitMove> Move;

    /// The unit walks up at a speed of 2.
    UnitMoveTest() {
        StartBattle();
        Walker = SpawnEnemy({5, 0});
        Move = Walker->Move;
        Move->SetDirection(Vector2::Up);
    }

    // Advances this unit's physics only, without a battle step, so durations can be counted in
    // calls of 0.25 seconds.
    Vector2 NextVelocity() {
        Walker->UpdatePhysics(0.25f);
        return Walker->Transform->Body->Rigidbody->Velocity();
    }
    float Mass() const { return Walker->Transform->Body->Rigidbody->Mass(); }
};

TEST_F(UnitMoveTest, WalksAndFacesItsWayUnlessLocked) {
    EXPECT_EQ(NextVelocity(), Vector2(0, 2));
    EXPECT_EQ(Walker->Transform->FacingDirection, -1);

    Move->SetDirection({0.5f, 0});
    Move->SetSpeedMultiplayer(3);
    // The length of the direction counts: 2 * 0.5 * 3 = 3.
    EXPECT_EQ(NextVelocity(), Vector2(3, 0));
    EXPECT_EQ(Walker->Transform->FacingDirection, 1);

    Walker->MovementLocker.Lock("Net");
    EXPECT_EQ(NextVelocity(), Vector2::Zero);
}

TEST_F(UnitMoveTest, KnockbacksAddUpAndCountInTheStepThatEndsThem) {
    Move->SetKnockbackMultiplayer(2);
    Move->AddVelocity(Knockback, {1, 0}, 0.1f);
    Move->AddVelocity(Knockback, {3, 0}, 0.25f);
    // Both pushes are doubled and added, 2 + 6 = 8, although the first one runs out within this
    // step. The second still counts in the next step, and then walking takes over.
    EXPECT_EQ(NextVelocity(), Vector2(8, 0));
    EXPECT_EQ(NextVelocity(), Vector2(6, 0));
    EXPECT_EQ(NextVelocity(), Vector2(0, 2));

    Move->SetKnockbackMultiplayer(0);
    // A multiplier of 0 makes the unit refuse the push outright.
    EXPECT_FALSE(Move->AddVelocity(Knockback, {1, 0}, 1));
}

TEST_F(UnitMoveTest, TheHighestPriorityWins) {
    Move->SetSpeedMultiplayer(2);
    Move->AddVelocity(Knockback, {1, 0}, 9);
    Move->AddVelocity(Charge, {5, 0}, 0);
    // A charge replaces the knockback and, unlike it, is scaled by the speed multiplier: 5 * 2 =
    // 10.
    EXPECT_EQ(NextVelocity(), Vector2(10, 0));
    EXPECT_FALSE(Move->AddVelocity(Knockback, {1, 0}, 9));

    // A duration of -1 lasts until the velocity is removed by the handle returned here.
    const auto pull = Move->AddVelocity(BlackHole, {-1, 0}, -1);
    // The freeze is accepted under the stronger pull and waits there; its zero velocity and huge
    // mass show up once the pull is removed.
    const auto freeze = Move->AddVelocity(Freeze, {}, -1);
    EXPECT_EQ(NextVelocity(), Vector2(-1, 0));
    EXPECT_EQ(Mass(), 1);

    Move->RemoveAddedVelocity(pull);
    EXPECT_FALSE(Move->AddVelocity(Charge, {5, 0}, 0));
    EXPECT_EQ(NextVelocity(), Vector2::Zero);
    EXPECT_EQ(Mass(), 10000);

    Move->RemoveAddedVelocity(freeze);
    // Walking resumes at 2 * 2. The knockback asked for 9 seconds but does not come back after
    // being overruled.
    EXPECT_EQ(NextVelocity(), Vector2(0, 4));
    EXPECT_EQ(Mass(), 1);

    Move->IgnoreVelocity(Freeze);
    EXPECT_FALSE(Move->AddVelocity(Freeze, {}, -1));
    EXPECT_FALSE(Move->AddVelocity(None, {}, -1));
}

TEST_F(UnitMoveTest, ANegativeMultiplierStopsItButNotAKnockback) {
    Move->SetSpeedMultiplayer(-9999);
    // A negative multiplier counts as standing still and does not make the unit walk backwards.
    EXPECT_EQ(NextVelocity(), Vector2::Zero);
    Move->AddVelocity(Knockback, {1, 0}, 1);
    EXPECT_EQ(NextVelocity(), Vector2(1, 0));
}

TEST_F(UnitMoveTest, DeathStopsItAndIsReportedOnce) {
    // Shared with the callback, which stays registered on Move and may outlive the locals of this
    // test.
    const auto reports = std::make_shared<std::vector<bool>>();
    Cast<UnitMove>(Move)->OnMoveStatusChanged.Add([reports](bool moving) { reports->push_back(moving); });
    NextVelocity();
    Kill(*Walker);
    // The first update after the death reports the stop; the second must not report it again.
    NextVelocity();
    EXPECT_EQ(NextVelocity(), Vector2::Zero);
    EXPECT_EQ(*reports, std::vector({true, false}));
}

TEST_F(UnitMoveTest, SlidesAlongAWallOnTheSideItFirstLeanedTo) {
    Walker->Transform->Teleport({19, 0});
    Move->SetAvoidObstaclesRadius(1);
    const auto steer = [&](float degrees) {
        Move->SetDirection(Vector2::FromHeading(degrees));
        return NextVelocity().Heading();
    };
    EXPECT_NEAR(steer(20), 90, 1);
    // Although the direction now leans down, the unit keeps sliding up, so it does not jitter
    // between the two sides.
    EXPECT_NEAR(steer(-20), 90, 1);
    // This direction is steep enough to be followed as it is. It also clears the remembered side,
    // so the next slide goes down.
    EXPECT_NEAR(steer(-70), -70, 1);
    EXPECT_NEAR(steer(-20), -90, 1);
}

TEST_F(UnitMoveTest, AStationaryUnitAdmitsItsListedEffectsButNeverMoves) {
    const Unit& post = SpawnEnemy({-5, 0}, R"({"Components": [
        {"$type": "UnitNoMove", "Knockback": 0.5, "AllowAddVeloctiy": ["Freeze"]}]})");
    EXPECT_TRUE(post.Move->CanAddVelocity(Freeze));
    EXPECT_FALSE(post.Move->CanAddVelocity(Knockback));
    // Being allowed is not the same as being moved: the listed effect passes the query, yet no
    // velocity is added.
    EXPECT_FALSE(post.Move->AddVelocity(Freeze, {1, 0}, 1));
    EXPECT_EQ(post.Move->KnockbackMultiplayer(), 0.5f);

    post.Move->SetDirection(Vector2::Up);
    Step(5);
    EXPECT_EQ(post.Transform->Position, Vector2(-5, 0));
}

TEST_F(UnitMoveTest, ATurretTurnsToItsTarget) {
    AddContent("configs/TurretGun.json",
               R"({"$base": "Tests/Battle/Pistol", "FindTarget": {"$type": "HeroAsTarget"}})");
    const Unit& turret = SpawnEnemy({4, 0}, R"({"Components": [
        {"$type": "UnitNoMove", "FaceToTarget": true},
        {"$type": "WeaponController::Creator", "Weapon": "TurretGun"}]})");
    TheBattle().DestroyUnit(*Walker);
    Cast<UnitNoMove>(turret.Move)->Init();
    StepSeconds(1);

    // The hero is to the left of the turret, so the view's local X axis has to end up pointing to
    // negative X.
    const Vector3 nose = turret.Transform->View->ViewRoot->LocalRotation() * Vector3(1, 0, 0);
    EXPECT_NEAR(nose.X, -1, 0.05f);
}

TEST_F(UnitMoveTest, AStationaryUnitWithoutAWeaponKeepsTheRotationItIsGiven) {
    const Unit& turret = SpawnEnemy({-5, 0}, R"({"Components": [{"$type": "UnitNoMove", "FaceToTarget": true}]})");
    const Quaternion rotation = Quaternion::AngleAxis(90, Vector3::Up);
    Cast<UnitNoMove>(turret.Move)->Init();
    Cast<UnitNoMove>(turret.Move)->SetRotation(rotation);
    // With no weapon there is no target to turn to, so these steps must leave the given rotation
    // alone.
    Step(5);
    EXPECT_EQ(turret.Transform->View->ViewRoot->LocalRotation(), rotation);
}

}
}
