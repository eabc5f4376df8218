/*
 * Checks how physics contacts travel from colliders through relay components to subscribed
 * handlers, and how two velocity components steer a pushed crate. A test builds a small scene,
 * subscribes, then advances the simulation or, for 3D, reports contacts by hand. Handlers append
 * to a local string or list, so one comparison covers both order and count.
 */
#include "core/components/physics/CollisionDelegates.h"
#include "core/components/physics/ReliableOnTriggerExit.h"
#include "core/components/physics/Trigger2DDelegates.h"
#include "core/components/physics/Trigger3DDelegates.h"
#include "engine/physics/PhysicsTest.h"

namespace game {
namespace {

using RelayTest = PhysicsTest;

// The layer condition sits on the zone's relay and covers both directions. Hero and Rock share the
// zone's place, yet switching the zone off names Hero alone.
TEST_F(RelayTest, TheConditionFiltersEntersAndExitsAlike) {
    const Handle<SceneObject> zone = Place("Zone", {}, std::string(Zone) + R"(, "OnTriggerEnterExit2DDelegate":
        {"Condition": {"$type": "OnTriggerEnterExit2DDelegate::ForLayers", "Layers": "Hero"}})");
    std::string heard;
    zone->GetComponent<IOnTriggerEnter2D>()->EnterEvent().Add(
        [&](Collider& other) { heard += "+" + other.GetSceneObject().Name(); });
    zone->GetComponent<IOnTriggerExit2D>()->ExitEvent().Add(
        [&](Collider& other) { heard += "-" + other.GetSceneObject().Name(); });
    Place("Hero", {}, R"("Layer": "Hero", "CircleCollider": {})");
    Place("Rock", {}, Disc);
    Step();
    zone->SetActive(false);
    EXPECT_EQ(heard, "+Hero-Hero");
}

TEST_F(RelayTest, CollisionRelaysAddedLaterHearUntilReset) {
    Place("Wall", {1, 0}, Wall);
    const Handle<SceneObject> ball = Place("Ball", {}, Ball);
    Drive(ball, {1, 0}, 3);
    std::string heard;
    ball->AddComponent<OnCollisionEnter2DDelegate>()->OnEnter.Add([&] { heard += "enter "; });
    ball->AddComponent<OnCollisionStay2DDelegate>()->OnStay.Add([&] { heard += "stay "; });
    ball->AddComponent<OnCollisionExit2DDelegate>()->OnExit.Add([&] { heard += "exit"; });
    Drive(ball, {1, 0}, 2);
    // Reset drops the stay handler before the ball pulls away, so later stays go unheard while the
    // exit relay still reports.
    ball->GetComponent<OnCollisionStay2DDelegate>()->Reset();
    Drive(ball, {-5, 0}, 5);
    EXPECT_EQ(heard, "enter stay exit");
}

// Two colliders of one guest count as one visitor: vanishing yields a single exit, carrying the
// collider that entered last.
TEST_F(RelayTest, AnObjectThatVanishesInsideA3DTriggerExitsOnce) {
    const Handle<SceneObject> zone = Spawn(R"({"Collider3D": {}, "OnTriggerEnterExitDelegate": {}})");
    Collider3D& trigger = *zone->GetComponent<Collider3D>();
    const Handle<SceneObject> guest = SceneObject::Create("Guest");
    const Handle<Collider3D> first = guest->AddComponent<Collider3D>();
    const Handle<Collider3D> second = guest->AddComponent<Collider3D>();
    std::vector<Handle<Collider3D>> exits;
    zone->GetComponent<OnTriggerEnterExitDelegate>()->OnExit.Add([&](Collider3D& other) { exits.push_back(other); });

    trigger.ReportEnter(*first);
    trigger.ReportEnter(*second);
    // Toggling this component alone must not pass for the guest vanishing, so no exit follows.
    guest->GetComponent<ReliableOnTriggerExit>()->SetEnabled(false);
    guest->GetComponent<ReliableOnTriggerExit>()->SetEnabled(true);
    EXPECT_TRUE(exits.empty());
    guest->SetActive(false);
    EXPECT_EQ(exits, std::vector{second});

    guest->SetActive(true);
    // This visit ends with a normal exit, so destroying the guest afterwards has nothing left to
    // report.
    trigger.ReportEnter(*first);
    trigger.ReportExit(*first);
    DestroyImmediate(guest);
    EXPECT_EQ(exits, (std::vector{second, first}));
}

TEST_F(RelayTest, ACrateMovesOnlyWhilePushedAndAlongOneAxis) {
    const Handle<SceneObject> crate = Place("Crate", {2, 0}, R"("PhysicsBody": {}, "BoxCollider": {},
        "OnCollisionStay2DRigitbodyUnlockVelocity": {}, "Rigitbody2DVelocityAxisLock": {})");
    const Handle<SceneObject> ball = Place("Ball", {}, Ball);
    const auto push = [&](float speed) {
        for (int step = 0; step < 50; ++step) {
            RunFrames();
            Drive(ball, {speed, 0}, 1);
        }
        return crate->GetTransform().Position2D().X;
    };
    PhysicsBody& body = *crate->GetComponent<PhysicsBody>();
    // The axis with the larger absolute speed survives and a tie goes to Y: (3, -3) keeps -3, (4,
    // 1) keeps 4.
    for (const auto& [given, kept] : {std::pair<Vector2, Vector2>{{3, -3}, {0, -3}}, {{4, 1}, {4, 0}}}) {
        body.SetVelocity(given);
        RunFrames();
        EXPECT_EQ(body.Velocity(), kept);
    }
    // The velocity (4, 0) left by the loop above must not carry the crate while nothing pushes it.
    EXPECT_EQ(push(0), 2);
    const float pushedTo = push(3);
    EXPECT_GT(pushedTo, 3);
    EXPECT_NEAR(push(-3), pushedTo, 0.2f);
}

}
}
