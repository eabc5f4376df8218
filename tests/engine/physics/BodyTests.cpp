/*
 * Drives balls into walls and other bodies and compares where they stop with positions worked out
 * from sizes and scales. The tests place objects from JSON fields, move them by Drive or by hand,
 * and read the transform after the steps. Many change a filter, a parent, a shape or a transform
 * between steps, to show that the physics world takes in the change rather than keeping what it
 * read before. The last group repeats one crowd in worlds with different pasts and expects equal
 * results.
 */
#include "engine/physics/PhysicsTest.h"

#include <cmath>

namespace engine {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, EveryKindOfColliderStopsABallAtItsScaledSurface) {
    // Each shape sits at x = 5 and shows the ball a surface at x = 4, so a ball of radius 0.5
    // stops at 3.5. For the circle, the larger scale counts: 0.5 * 2 = 1. The polygon is a cup
    // open to the left whose inner wall is at 5 - 1 = 4. If its hollow were filled, the ball would
    // stop at 1.5.
    const char* walls[] = {
        R"("Scale": [2, -1, 1], "CircleCollider": {})",
        R"("Scale": [-2, 1, 1], "BoxCollider": {})",
        R"("Rotation": 90, "BoxCollider": {"Size": [9, 1], "Offset": [0, 0.5]})",
        R"("CapsuleCollider": {"Size": [2, 6]})",
        R"("PolygonCollider": {"Points": [[-3, 3], [1, 3], [1, -3], [-3, -3], [-3, -2], [-1, -2], [-1, 2], [-3, 2]]})",
        R"("EdgeCollider": {"Points": [[-1, -3], [-1, 3], [-1, 3]]})",
        R"("EdgeCollider": {"Points": [[0, -3], [0, 3]], "EdgeRadius": 1})",
        R"("CompositeCollider": {}, "Children": [{"Name": "Part", "Position": [-0.5, 0], "BoxCollider": {"UsedByComposite": true}}])",
        R"("PhysicsBody": {"Type": "Kinematic"}, "Children": [{"Name": "Part", "Scale": 2, "BoxCollider": {}}])",
        R"("PhysicsBody": {"Constraints": "FreezeAll"}, "CircleCollider": {"Radius": 1})"};
    for (const char* fields : walls) {
        const Handle<SceneObject> wall = Place("Wall", {5, 0}, fields);
        const Handle<SceneObject> ball = Place("Ball", {}, Ball);
        EXPECT_NEAR(Drive(ball, {10, 0}).X, 3.5f, 0.03f) << fields;
        EXPECT_EQ(wall->GetTransform().Position2D().X, 5) << fields;
        // Both must go before the next round, which places its own pair at the same spots.
        DestroyImmediate(wall);
        DestroyImmediate(ball);
    }
}

TEST_F(BodyTest, FiltersChangeWhileTwoTouch) {
    const Handle<SceneObject> wallObject = Place("Wall", {2, 0}, Wall);
    const Handle<SceneObject> ball = Place("Ball", {}, Ball);
    Collider& wall = *wallObject->GetComponent<Collider>();
    Collider& own = *ball->GetComponent<Collider>();
    const std::function<void(bool)> switches[] = {
        [&](bool pass) { Physics::IgnoreCollision(pass ? own : wall, pass ? wall : own, pass); },
        [&](bool pass) { Physics::IgnoreLayerCollision(0, 0, pass); },
        [&](bool pass) { own.SetExcludeLayers(pass ? 1u : 0u); },
        [&](bool pass) { wallObject->SetLayer(pass ? Layers::Index("Drop") : 0); },
        [&](bool pass) { wall.SetIsTrigger(pass); },
        [&](bool pass) { wall.SetEnabled(!pass); }};
    for (const auto& setPassable : switches) {
        // The ball ended the last round beyond the wall, so it returns to the start and has to be
        // stopped again.
        ball->GetComponent<PhysicsBody>()->SetPosition({});
        EXPECT_NEAR(Drive(ball, {5, 0}).X, 1, 0.03f);
        setPassable(true);
        // The ball rests against the wall at 1 when the filter changes, so the change must also
        // reach an existing contact. Free to pass, it travels 5 units in a second and ends near 6.
        EXPECT_GT(Drive(ball, {5, 0}).X, 5);
        setPassable(false);
    }
}

TEST_F(BodyTest, MassDecidesWhoYieldsAlsoAfterAResize) {
    const Handle<SceneObject> heavy = Place("Heavy", {2, 0}, Ball);
    heavy->GetComponent<PhysicsBody>()->SetMass(10000);
    Step();
    heavy->GetComponent<CircleCollider>()->SetRadius(1);
    const Handle<SceneObject> light = Place("Light", {}, Ball);
    // The heavy ball now has radius 1, so its edge is at 2 - 1 = 1 and the light one stops at 0.5.
    // A mass lost in the resize would let the light ball push it away.
    EXPECT_NEAR(Drive(light, {5, 0}).X, 0.5f, 0.05f);
    light->GetComponent<CircleCollider>()->SetRadius(0.4f);
    Drive(heavy, {-2, 0});
    // The heavy ball moves from 2 to 0 and its edge reaches -1. The light ball, now of radius 0.4,
    // is pushed to about -1.4.
    EXPECT_LT(light->GetTransform().Position2D().X, -1.3f);
}

TEST_F(BodyTest, ConstraintsMovesAndTheSimulatedSwitchHold) {
    const Handle<SceneObject> ball = Place("Ball", {1, 1}, Ball);
    PhysicsBody& body = *ball->GetComponent<PhysicsBody>();
    body.SetConstraints(BodyConstraints::FreezePositionX);
    body.SetAngularVelocity(90);
    // One second at (3, 1) would lead to (4, 2), but the frozen X stays at 1. The spin of 90
    // degrees a second is not held back.
    EXPECT_LT(Vector2::Distance(Drive(ball, {3, 1}), {1, 2}), 1e-3f);
    EXPECT_NEAR(ball->GetTransform().EulerAngles().Z, 90, 0.1f);

    body.SetConstraints(BodyConstraints::FreezeRotation);
    body.SetType(BodyType::Kinematic);
    body.MovePosition({30, 0});
    Step();
    // A kinematic body covers the whole move in a single step, however far it is.
    EXPECT_EQ(body.Position(), (Vector2{30, 0}));

    body.SetSimulated(false);
    EXPECT_EQ(Drive(ball, {1, 0}), (Vector2{30, 0}));
    // Switched off, the body neither moves nor answers queries. The same ray finds it at x = 30
    // once it is switched on again.
    EXPECT_FALSE(Physics::Raycast({}, Vector2::Right, 99));
    body.SetSimulated(true);
    EXPECT_TRUE(Physics::Raycast({}, Vector2::Right, 99));
}

TEST_F(BodyTest, AColliderJoinsWhicheverBodyIsAboveIt) {
    const Handle<SceneObject> carrier = Place("Carrier", {}, R"("PhysicsBody": {})");
    const Handle<SceneObject> disc = Place("Disc", {1, 0}, Disc);
    Place("Wall", {3, 0}, Wall);
    Step();
    disc->GetTransform().SetParent(carrier->GetTransform());
    // The disc now belongs to the carrier and reaches 1.5 beyond it. The wall's surface is at 2.5,
    // so the carrier stops at 1.
    EXPECT_NEAR(Drive(carrier, {5, 0}).X, 1, 0.03f);
    DestroyImmediate(carrier->GetComponent<PhysicsBody>());
    // Without the carrier's body the disc stands still at x = 2 and stops the ball at 2 - 0.5 -
    // 0.5 = 1. If the disc had gone with the body, the wall would stop the ball at 2.
    EXPECT_NEAR(Drive(Place("Ball", {-2, 0}, Ball), {5, 0}).X, 1, 0.05f);
}

TEST_F(BodyTest, AWallMovedBetweenStepsInAnyWayStopsABallWhereItNowStands) {
    // Every move brings the wall's near surface from 4.5 to 2.5, by position, parent, scale, size
    // or replacement, so the ball stops at 2. A world that kept the old place would stop it at 4.
    const std::function<void(SceneObject&, SceneObject&)> moves[] = {
        [](SceneObject&, SceneObject& wall) { wall.GetTransform().SetPosition2D({3, 0}); },
        [](SceneObject& holder, SceneObject&) { holder.GetTransform().SetPosition2D({-2, 0}); },
        [](SceneObject&, SceneObject& wall) { wall.GetTransform().SetLocalScale({5, 1, 1}); },
        [](SceneObject&, SceneObject& wall) { wall.GetComponent<BoxCollider>()->SetSize({5, 20}); },
        [](SceneObject&, SceneObject& wall) { wall.UseRectTransform().SetPosition2D({3, 0}); },
        [](SceneObject&, SceneObject& wall) {
            // The scale changes nothing. Place puts a comma before the fields, so they should not
            // be empty.
            const Handle<SceneObject> carrier = Place("Carrier", {}, R"("Scale": 1)");
            wall.GetTransform().SetParent(carrier->GetTransform());
            // The step lets the world read the wall under its new parent before that parent moves.
            Step();
            carrier->GetTransform().SetPosition2D({-2, 0});
        },
        [](SceneObject&, SceneObject& wall) {
            // The wall is moved while it is a trigger, so its place must be right when it turns
            // solid again.
            wall.GetComponent<BoxCollider>()->SetIsTrigger(true);
            Step();
            wall.GetTransform().SetPosition2D({3, 0});
            Step();
            wall.GetComponent<BoxCollider>()->SetIsTrigger(false);
        },
        [](SceneObject&, SceneObject& wall) {
            DestroyImmediate(&wall);
            Place("New wall", {3, 0}, Wall);
        }};
    for (size_t index = 0; index < std::size(moves); ++index) {
        const Handle<SceneObject> holder = Place("Holder", {}, R"("Children": [{"Name": "Wall", "Position": [5, 0],
            "BoxCollider": {"Size": [1, 20]}}])");
        const Handle<SceneObject> ball = Place("Ball", {}, Ball);
        // The world must have taken in the wall at its old place first, or the move would test
        // nothing.
        Step(3);
        moves[index](*holder, holder->GetTransform().Child(0).GetSceneObject());
        EXPECT_NEAR(Drive(ball, {10, 0}).X, 2, 0.03f) << "move " << index;
        Restart();
    }
}

TEST_F(BodyTest, ABodyCarriedByAnotherPushesWhereItsCarrierTookIt) {
    const Handle<SceneObject> carrier = Place("Carrier", {}, R"("PhysicsBody": {}, "Children": [{"Name": "Rider",
        "PhysicsBody": {"Type": "Kinematic"}, "CircleCollider": {}}])");
    const Handle<SceneObject> ball = Place("Ball", {3, 0}, Ball);
    Drive(carrier, {5, 0});
    // The carrier has no collider, so only its rider can push. The carrier ends at 5 and the two
    // radii put the ball near 6.
    EXPECT_GT(ball->GetTransform().Position2D().X, 5);
}

// The world keeps the version of each placement that it last read. An object that swaps its transform for a rectangle
// and is then moved, with readings in between, until the new transform has been read as often as the old one, still
// carries its wall and its body along.
TEST_F(BodyTest, ABodyAndAWallFollowTheirObjectAfterItTakesARectangle) {
    const std::string_view walls[] = {Wall,
                                      R"("PhysicsBody": {"Type": "Kinematic"}, "BoxCollider": {"Size": [1, 20]})"};
    for (const std::string_view fields : walls) {
        const Handle<SceneObject> wall = Place("Wall", {0, 0}, fields);
        for (float x = 0.5f; x <= 2.0f; x += 0.5f) {
            wall->GetTransform().SetPosition2D({x, 0});
            Step();
        }
        // The version that the world last read is near this one after four moves, each followed by
        // a step.
        const uint32_t seen = wall->GetTransform().WorldVersion();
        wall->UseRectTransform();
        float x = 10.0f;
        // Moves the new transform until its version has caught up with the old one. Comparing
        // versions alone could then miss that the transform was swapped.
        do {
            x += 0.01f;
            wall->GetTransform().SetPosition2D({x, 0});
        } while (wall->GetTransform().WorldVersion() < seen);
        const Handle<SceneObject> ball = Place("Ball", {}, Ball);
        // The wall's surface is half a unit before x and the ball's radius takes another half. A
        // wall left at its old place, 2, would stop the ball at 1.
        EXPECT_NEAR(Drive(ball, {10, 0}).X, x - 1, 0.05f) << fields;
        DestroyImmediate(wall);
        DestroyImmediate(ball);
    }
}

TEST_F(BodyTest, BrokenNumbersDoNotSpread) {
    const Handle<SceneObject> broken = Place("Broken", {}, Ball);
    // The centres are 0.9 apart and the radii add up to 1, so the two balls touch from the start
    // and the broken one has a contact to spread through.
    const Handle<SceneObject> sound = Place("Sound", {0.9f, 0}, Ball);
    Place("Flat", {},
          R"("Scale": 0, "BoxCollider": {}, "PolygonCollider": {"Points": [[0, 0], [1, 1], [1, 0], [0, 1]]})");
    Drive(broken, {std::nanf(""), 0}, 2);
    broken->GetTransform().SetPosition2D({std::nanf(""), 0});
    EXPECT_TRUE(std::isfinite(Drive(sound, {1, 0}).X));
}

/// Runs the same crowd in worlds with different pasts.
class WorldHistoryTest : public PhysicsTest {
protected:
    /// A crowd of balls driven into one another from a ring, and where each stands after two seconds. It leaves the
    /// world empty.
    static std::vector<Vector2> CrowdPushingInward();
};

std::vector<Vector2> WorldHistoryTest::CrowdPushingInward() {
    std::vector<Handle<SceneObject>> crowd;
    for (int index = 0; index < 8; ++index) {
        // The angle is about an eighth of a turn. Neighbours on the ring stand about 0.46 apart
        // while their radii add up to at least 0.65, so the crowd overlaps from the first step.
        const float angle = static_cast<float>(index) * 0.785f;
        const std::string ball =
            FormatInvariant(R"("PhysicsBody": {{}}, "CircleCollider": {{"Radius": {0}}})", 0.3f + 0.05f * index);
        crowd.push_back(Place("Walker", {0.6f * std::cos(angle), 0.6f * std::sin(angle)}, ball));
    }
    for (int step = 0; step < 100; ++step) {
        for (const Handle<SceneObject>& walker : crowd) {
            // The velocity points to the centre and shrinks with the distance to it, which keeps
            // the balls pressing on one another.
            walker->GetComponent<PhysicsBody>()->SetVelocity(-walker->GetTransform().Position2D());
        }
        Physics::Step(0.02f);
    }
    std::vector<Vector2> positions;
    for (const Handle<SceneObject>& walker : crowd) {
        positions.push_back(walker->GetTransform().Position2D());
        DestroyImmediate(walker);
    }
    return positions;
}

// A battle in a new scene moves as it would have in the first: what a scene before it made and destroyed (the menu's
// battle, units built ahead) leaves nothing in the world that changes the order in which contacts are solved.
TEST_F(WorldHistoryTest, AnEmptiedWorldSolvesContactsAsANewOne) {
    const std::vector<Vector2> first = CrowdPushingInward();
    std::vector<Handle<SceneObject>> before;
    for (int index = 0; index < 13; ++index) {
        before.push_back(
            Place("Before", {0.3f * static_cast<float>(index), 0.2f * static_cast<float>(index % 3)}, Ball));
    }
    Step(5);
    // Destroying every third object leaves gaps among the others, and the step after it runs the
    // world with those gaps before the rest goes.
    for (size_t index = 0; index < before.size(); index += 3) {
        DestroyImmediate(before[index]);
    }
    Step();
    for (const Handle<SceneObject>& walker : before) {
        if (walker) {
            DestroyImmediate(walker);
        }
    }
    // The positions are compared exactly, with no tolerance, since a different order of solving
    // may show only in the last digits.
    EXPECT_EQ(CrowdPushingInward(), first);
}

TEST_F(BodyTest, TheShippedMatrixAgreesWithTheMasksOfArenas) {
    // The masks are written as plain bits, so giving a layer another index can fail here just as a
    // changed matrix can.
    EXPECT_EQ(Physics::LayerCollisionMask(Layers::Index("Hero")).Bits, 385u);
    EXPECT_EQ(Physics::LayerCollisionMask(Layers::Index("EnemyTrigger")).Bits, 0x4200u);
}

}
}
