/*
 * Checks which contacts are reported, to whom and in what order, for triggers and for solid
 * collisions. Recorders turn the callbacks into text that a test takes after its steps, and Census
 * keeps a bare count where allocations matter. Listeners also create, destroy and change objects
 * in the middle of a report. The random test does this for hundreds of steps and then checks that
 * enters and exits balance, while the crowd test compares the counts with overlap queries.
 */
#include "engine/math/Random.h"
#include "engine/physics/PhysicsTest.h"
#include "support/AllocationCounter.h"

namespace engine {
namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, TriggersMeetEveryKindOfColliderButThoseOfTheirOwnBody) {
    const Handle<SceneObject> owner =
        Place("Owner", {}, R"("PhysicsBody": {"Type": "Kinematic"}, "CircleCollider": {})");
    const Handle<SceneObject> zone = Place("Zone", {}, Zone);
    zone->GetTransform().SetParent(owner->GetTransform());
    const auto recorder = zone->AddComponent<ContactRecorder>();
    // A disabled component still receives the reports that follow.
    recorder->SetEnabled(false);
    Place("Static", {2.4f, 0}, Disc);
    Place("Corner", {2, 2}, Disc);
    Place("Trigger", {0, 3.9f}, Zone);
    Place("Kinematic", {-2.4f, 0}, R"("PhysicsBody": {"Type": "Kinematic"}, "BoxCollider": {})");
    Place("OtherLayer", {}, R"("Layer": "Drop", "BoxCollider": {})");
    Step(3);
    // The zone has radius 2. Static begins at 2.4 - 0.5 = 1.9 and is inside, Corner begins at
    // about 2.33 and is not, and the other zone is 3.9 away where the radii add up to 4. The
    // owner's own circle is not reported.
    EXPECT_EQ(recorder->Take(), "+Static, +Trigger, +Kinematic");
    owner->GetTransform().SetPosition2D({0.5f, 0});
    Step();
    // After the move, Corner is exactly 2 + 0.5 = 2.5 away, and touching counts. The exit is
    // reported before the enter.
    EXPECT_EQ(recorder->Take(), "-Kinematic, +Corner");
    zone->GetComponent<Collider>()->SetCallbackLayers(LayerMask::Of({"Enemy"}));
    Step();
    // Nothing has moved here: layers that no longer call back end their contacts as exits.
    EXPECT_EQ(recorder->Take(), "-Static, -Corner, -Trigger");
}

TEST_F(ContactTest, LeavingTheWorldIsAnExitAndComingBackAnEnter) {
    const Handle<SceneObject> zone = Place("Zone", {}, Zone);
    const Handle<SceneObject> unit = Place("Unit", {}, Ball);
    Step();
    // The recorders join after the overlap began, yet the next step still gives them an enter.
    const auto zoneRecorder = zone->AddComponent<ContactRecorder>();
    const auto unitRecorder = unit->AddComponent<ContactRecorder>();
    Step();
    unit->SetActive(false);
    // No step lies between the switch and this line, so the exit must be reported at once.
    EXPECT_EQ(zoneRecorder->Take(), "+Unit, -Unit");
    EXPECT_EQ(unitRecorder->Take(), "+Zone, -Zone");
    unit->SetActive(true);
    Step();
    Destroy(unit);
    RunFrames();
    Step();
    EXPECT_EQ(zoneRecorder->Take(), "+Unit, -Unit");
}

TEST_F(ContactTest, AListenerMayCreateDestroyAndFail) {
    const auto recorder = Place("Zone", {}, Zone)->AddComponent<ContactRecorder>();
    const Handle<SceneObject> first = Place("First", {-1, 0}, Ball);
    const Handle<SceneObject> second = Place("Second", {1, 0}, Ball);
    Place("Third", {0, 1}, Ball);
    recorder->OnEnter = [&](Collider& other) {
        // This runs for the first enter alone, since the handle is empty after that. Second is
        // destroyed before its own enter was reported and so does not appear at all.
        if (first) {
            DestroyImmediate(first);
            DestroyImmediate(second);
            Place("Born", {0, -1}, Ball);
            // Stepping the world from inside a report is refused with an error, which the test
            // takes at the end. It comes last because what follows it would not run.
            Physics::Step(0.02f);
        }
    };
    Step(2);
    EXPECT_EQ(recorder->Take(), "+First, -First, +Third, +Born");
    EXPECT_TRUE(TakeError("cannot be stepped"));
}

TEST_F(ContactTest, ACollisionHasAPointANormalAndOneEnd) {
    const auto wallRecorder = Place("Wall", {2, 0}, Wall)->AddComponent<ContactRecorder>();
    const Handle<SceneObject> ball =
        Place("Ball", {0, 1}, R"("PhysicsBody": {}, "Children": [{"Name": "Hull", "CircleCollider": {}}])");
    const auto recorder = ball->AddComponent<ContactRecorder>();
    Drive(ball, {5, 0}, 20);
    // A resize during the contact must not end it and start another, so the report below still has
    // a single hit.
    ball->GetComponentInChildren<CircleCollider>()->SetRadius(0.55f);
    Drive(ball, {5, 0}, 5);
    EXPECT_EQ(recorder->Take(), "hit Wall");
    EXPECT_GT(recorder->Stays, 10);
    // The normal points from the other collider towards the receiver, so the two sides get
    // opposite ones.
    EXPECT_TRUE(recorder->LastCollision.Contacts[0].Normal.IsNear(Vector2::Left));
    EXPECT_TRUE(wallRecorder->LastCollision.Contacts[0].Normal.IsNear(Vector2::Right));
    EXPECT_LT(Vector2::Distance(recorder->LastCollision.Contacts[0].Point, {1.5f, 1}), 0.02f);
    Drive(ball, {-5, 0}, 5);
    EXPECT_EQ(recorder->Take(), "off Wall");
    // The ball's body hears the contact of its child's collider, but the wall is told of the
    // collider itself, so it names Hull and not Ball.
    EXPECT_EQ(wallRecorder->Take(), "hit Hull, off Hull");
}

TEST_F(ContactTest, AKinematicBodyMeetsWallsOnlyWithFullContacts) {
    Place("Wall", {0.9f, 0}, Wall);
    const Handle<SceneObject> ball = Place("Ball", {}, R"("PhysicsBody": {"Type": "Kinematic"}, "CircleCollider": {})");
    const auto recorder = ball->AddComponent<ContactRecorder>();
    // The ball overlaps the wall, whose surface is at 0.9 - 0.5 = 0.4, yet two things that cannot
    // be pushed give no report. The switch below must start one for a pair that already overlaps.
    Step();
    EXPECT_EQ(recorder->Take(), "");
    ball->GetComponent<PhysicsBody>()->SetFullKinematicContacts(true);
    Step();
    EXPECT_EQ(recorder->Take(), "hit Wall");
    EXPECT_TRUE(recorder->LastCollision.Contacts[0].Normal.IsNear(Vector2::Left));
}

/// Knows what is inside its trigger, without allocating.
class Census final : public Component, public ITriggerListener {
public:
    // A missing exit leaves this above zero and a surplus one below, so zero at the end means that
    // the reports were paired.
    int Inside = 0;

    void WhenTriggerEntered(Collider&) override { ++Inside; }
    void WhenTriggerExited(Collider&) override { --Inside; }
};

/// Makes one random change of the kinds that game code makes, to any of the objects that still exist.
void Disturb(const std::vector<Handle<SceneObject>>& objects) {
    const Handle<SceneObject> object = objects[Random::Range(0, static_cast<int>(objects.size()))];
    const Handle<SceneObject> other = objects[Random::Range(0, static_cast<int>(objects.size()))];
    // Destroyed objects stay in the list as empty handles, and drawing one makes this call do
    // nothing.
    if (!object || !other) {
        return;
    }
    const bool on = Random::Value() < 0.7f;
    const Handle<Collider> collider = object->GetComponent<Collider>();
    const Handle<PhysicsBody> body = object->GetComponent<PhysicsBody>();
    Transform& transform = object->GetTransform();
    const std::function<void()> changes[] = {
        [&] { object->SetActive(on); },
        [&] { object->SetLayer(on ? 0 : Layers::Index("Enemy")); },
        [&] { collider->SetEnabled(on); },
        [&] { collider->SetIsTrigger(!on); },
        [&] { Physics::IgnoreCollision(*collider, *other->GetComponent<Collider>(), on); },
        [&] { transform.SetPosition2D(Random::InsideUnitCircle() * 3); },
        [&] { transform.SetLocalScale(Vector3::One * Random::Range(0.8f, 1.2f)); },
        [&] {
            // Putting an object under its own descendant would close a loop in the hierarchy, so
            // in that case it loses its parent instead.
            transform.SetParent(on || other->GetTransform().IsChildOf(transform) ? nullptr : &other->GetTransform());
        },
        [&] { body ? body->SetSimulated(on) : void(object->AddComponent<PhysicsBody>()); },
        [&] { body ? body->SetType(static_cast<BodyType>(Random::Range(0, 3))) : void(); },
        [&] { DestroyImmediate(Random::Value() < 0.05f ? Handle<SceneItem>(object) : Handle<SceneItem>(body)); }};
    changes[Random::Range(0, static_cast<int>(std::size(changes)))]();
}

TEST_F(ContactTest, WhateverChangesEveryEnterGetsOneExit) {
    std::vector<Handle<SceneObject>> objects;
    // These are Refs so that a count can still be read after its object has been destroyed.
    std::vector<Ref<Census>> counts;
    for (int step = 0; step < 600; ++step) {
        if (step < 20 || step % 10 == 0) {
            objects.push_back(Place("Thing", Random::InsideUnitCircle() * 3, step % 3 == 0 ? Ball : Zone));
            counts.push_back(objects.back()->AddComponent<Census>());
            // The change happens while contacts are being reported, and may destroy or switch off
            // the very objects in the report.
            objects.back()->AddComponent<ContactRecorder>()->OnEnter = [&](Collider&) { Disturb(objects); };
        }
        Disturb(objects);
        Step();
    }
    for (const Handle<SceneObject>& object : objects) {
        DestroyImmediate(object);
    }
    for (const Ref<Census>& count : counts) {
        EXPECT_EQ(count->Inside, 0);
    }
}

TEST_F(ContactTest, InAMovingCrowdTriggersAgreeWithQueriesAndNothingAllocates) {
    std::vector<Handle<PhysicsBody>> crowd;
    for (int index = 0; index < 200; ++index) {
        const char* fields = R"("Layer": "Enemy", "PhysicsBody": {}, "CircleCollider": {"Radius": 0.3})";
        crowd.push_back(Place("Unit", Random::InsideUnitCircle() * 9, fields)->GetComponent<PhysicsBody>());
    }
    std::vector<Handle<Census>> ranges;
    for (int index = 0; index < 10; ++index) {
        const Handle<SceneObject> range = Place("Range", Random::InsideUnitCircle() * 9, Zone);
        range->SetLayer(Layers::Index("EnemyTrigger"));
        ranges.push_back(range->AddComponent<Census>());
    }
    const auto swirl = [&] {
        for (const Handle<PhysicsBody>& body : crowd) {
            // The velocity is at a right angle to the position, so the crowd circles the origin,
            // faster further out.
            body->SetVelocity(body->Position().Perpendicular() * 0.5f);
        }
        Step();
    };

    std::vector<Handle<Collider>> found;
    for (int step = 0; step < 400; ++step) {
        swirl();
        // The ten ranges take turns, one a step, and the query uses the same radius of 2 as Zone.
        const Census& range = *ranges[step % ranges.size()];
        ASSERT_EQ(range.Inside,
                  Physics::OverlapCircle(range.GetTransform().Position2D(), 2, LayerMask::Of({"Enemy"}), found));
    }
    // Counting begins after 400 steps of the same motion, in which the lists could grow to the
    // size they need.
    const AllocationCounter allocations;
    for (int step = 0; step < 10; ++step) {
        swirl();
    }
    EXPECT_EQ(allocations.Count(), 0);
}

}
}
