/*
 * Checks rays, casts and overlaps against distances worked out by hand. Objects are placed and
 * mostly queried without a step, so the queries must see the transforms as they stand at the call.
 */
#include "engine/math/Math.h"
#include "engine/physics/PhysicsTest.h"
#include "support/IsNear.h"

namespace engine {
namespace {

using QueryTest = PhysicsTest;

constexpr float Tolerance = 0.002f;

TEST_F(QueryTest, RaysComeNearestFirstAndRespectTheFilter) {
    Place("Far", {9, 0}, Wall);
    Place("Zone", {4, 0}, Zone);
    Place("Enemy", {7, 0}, R"("Layer": "Enemy", "CircleCollider": {})");
    std::vector<CastHit> hits;
    // The direction is 5 long but the reach stays 10 units. The zone is met at 4 - 2 = 2, the
    // enemy at 7 - 0.5 = 6.5, which is 0.65 of the way, and the wall at 8.5.
    ASSERT_EQ(Physics::Raycast({}, {5, 0}, 10, {}, hits), 3);
    EXPECT_NEAR(hits[0].Distance, 2, 1e-3);
    EXPECT_NEAR(hits[1].Fraction, 0.65f, 1e-3);
    // The filter drops the trigger and the enemy's layer, which leaves the wall.
    ASSERT_EQ(Physics::Raycast({}, {1, 0}, Math::Infinity, QueryFilter::Solid(1u), hits), 1);
    EXPECT_TRUE(IsNear(hits[0].Point, {8.5f, 0}, Tolerance));
    EXPECT_TRUE(IsNear(hits[0].Normal, Vector2::Left, Tolerance));
    EXPECT_FALSE(Physics::Linecast({}, {1.9f, 0}));
    EXPECT_FALSE(Physics::Linecast({}, {}));
    // The line starts inside the zone, so it hits at once.
    EXPECT_EQ(Physics::Linecast({4, 1}, {0, 1})->Fraction, 0);
}

TEST_F(QueryTest, RaysMeetThinEdgesFromAnyAngle) {
    Place("Fence", {}, R"("EdgeCollider": {"Points": [[-40, 30], [40, 30]]})");
    // At 40 degrees the ray meets the fence near x = 35.8, still short of its end at 40.
    for (float degrees = 40; degrees < 140; degrees += 7) {
        const std::optional<CastHit> hit = Physics::Raycast({}, Vector2::FromHeading(degrees), 100);
        ASSERT_TRUE(hit) << degrees;
        EXPECT_TRUE(IsNear(hit->Normal, Vector2::Down, Tolerance));
        EXPECT_TRUE(IsNear(hit->Point, Vector2::FromHeading(degrees) * hit->Distance, Tolerance));
    }
}

TEST_F(QueryTest, ShapesAreSweptFromWhereTheTransformsStandNow) {
    const Handle<SceneObject> target = Place("Target", {50, 50}, Disc);
    const Handle<SceneObject> shot = Place("Shot", {}, R"("BoxCollider": {}, "CircleCollider": {})");
    Step();
    target->GetTransform().SetPosition2D({5, 0.6f});

    const std::optional<CastHit> hit = Physics::CircleCast({2, 0}, 0.5f, Vector2::Right, 10);
    // The radii add up to 1 and the centres are 0.6 apart in height, so they meet 0.8 before x =
    // 5, at 4.2.
    EXPECT_TRUE(IsNear(hit->Centroid, {4.2f, 0}, Tolerance));
    EXPECT_TRUE(IsNear(hit->Normal, {-0.8f, -0.6f}, Tolerance));
    // The height between the centres is now 1.01, just over the sum of the radii.
    EXPECT_FALSE(Physics::CircleCast({2, -0.41f}, 0.5f, Vector2::Right, 10));
    std::vector<CastHit> hits;
    ASSERT_EQ(Physics::ColliderCast(*shot->GetComponent<BoxCollider>(), Vector2::Right, 10, {}, hits), 1);
    // The box's upper corner at (0.5, 0.5) passes 0.1 below the disc's centre and meets it about
    // 0.49 before x = 5, after 4.01 units.
    EXPECT_NEAR(hits[0].Distance, 4.01f, 2e-3);
}

TEST_F(QueryTest, AConcaveOutlineKnowsItsInside) {
    const auto polygon = Place("Cup", {10, 0}, R"("Scale": [-1, 1, 1], "PolygonCollider": {"Points":
        [[0, 0], [2, 0], [4, 0], [4, 4], [3, 4], [3, 1], [1, 1], [1, 4], [0, 4], [0, 0]]})")
                             ->GetComponent<Collider>();
    for (float x = 0.25f; x < 4; x += 0.25f) {
        for (float y = 0.25f; y < 4; y += 0.25f) {
            // The scale mirrors the cup, so the outline's x lies at 10 - x in the world. Its
            // hollow is between 1 and 3, above y = 1.
            EXPECT_EQ(polygon->OverlapPoint({10 - x, y}), x <= 1 || x >= 3 || y <= 1) << x << ", " << y;
        }
    }
    EXPECT_TRUE(IsNear(polygon->ClosestPoint({8.4f, 3}), {9, 3}, Tolerance));
    // A point inside the outline is its own closest point.
    EXPECT_EQ(polygon->ClosestPoint({8, 0.5f}), (Vector2{8, 0.5f}));
    EXPECT_EQ(polygon->Bounds().XY(), (Rect{6, 0, 4, 4}));
}

TEST_F(QueryTest, ACapsuleOverlapTurns) {
    Place("Up", {0, 3}, Disc);
    const Handle<SceneObject> left = Place("Left", {-3, 0}, Disc);
    std::vector<Handle<Collider>> found;
    // Turned by 90 degrees, the capsule reaches 2.6 to the left, past the disc's edge at 2.5, and
    // only 0.5 upwards. The 4.8 long one below reaches 2.4 and misses.
    ASSERT_EQ(Physics::OverlapCapsule({}, {1, 5.2f}, CapsuleDirection::Vertical, 90, {}, found), 1);
    EXPECT_EQ(found[0], left->GetComponent<Collider>());
    EXPECT_EQ(Physics::OverlapCapsule({}, {4.8f, 1}, CapsuleDirection::Horizontal, 0, {}, found), 0);
    EXPECT_EQ(Physics::OverlapPoint({0, 3.4f}, {}, found), 1);
}

}
}
