/*
 * Checks where followers stand around the hero and that they stay idle without a condition.
 * Turning following on enters a follower in the active battle's list, and its index there,
 * together with the hero's direction, decides its slot. The active battle is a static shared by
 * all of this, so it is set before a follower starts following and cleared after each test.
 */
#include "modes/virus_lab/objects/enemies/VirusLabFollower.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "support/EngineTest.h"

#include <cmath>

namespace game {
namespace {

/// Two followers of a lab controller whose hero faces down.
class VirusLabFollowerTest : public EngineTest {
protected:
    Handle<VirusLabFollower> First = SpawnWith<VirusLabFollower>(
        R"({ "VirusLabWalker": {}, "VirusLabFollower": { "Walker": ".:VirusLabWalker" } })");
    Handle<VirusLabFollower> Second = SpawnWith<VirusLabFollower>(
        R"({ "VirusLabWalker": {}, "VirusLabFollower": { "Walker": ".:VirusLabWalker" } })");

    void SetUp() override {
        VirusLabBattle::Active = New<VirusLabBattle>();
        // With the hero facing down, straight behind is up, so the middle slot for a hero at the
        // origin is (0, 10).
        VirusLabBattle::Active->HeroDirection = {0.0f, -1.0f};
    }

    void TearDown() override { VirusLabBattle::Active = nullptr; }

    /// Degrees from straight behind the hero, counter-clockwise.
    static float AngleBehind(Vector2 slot) { return Vector2::SignedAngle({0.0f, 1.0f}, slot); }
};

TEST_F(VirusLabFollowerTest, FollowersShareAFanOfSlotsBehindTheHero) {
    First->SetFollowing(true);
    Second->SetFollowing(true);
    ASSERT_EQ(VirusLabBattle::Active->GetFollowerIndex(First), 0);
    ASSERT_EQ(VirusLabBattle::Active->GetFollowerIndex(Second), 1);

    const Vector2 first = First->GetSlotPosition(Vector2::Zero);
    const Vector2 second = Second->GetSlotPosition(Vector2::Zero);
    EXPECT_TRUE(first.IsNear({0.0f, 10.0f})) << "straight behind, StopDistance away";
    EXPECT_NEAR(second.Magnitude(), 10.0f, 0.001f);
    // Only the size of the 15 degree step is checked, so the second follower may stand on either
    // side.
    EXPECT_NEAR(std::abs(AngleBehind(second)), 15.0f, 0.01f);

    // Leaving frees index 0. The second follower moves up to it, which is why its slot changes
    // without a call on it.
    First->SetFollowing(false);
    EXPECT_TRUE(Second->GetSlotPosition(Vector2::Zero).IsNear({0.0f, 10.0f})) << "the second moves to the middle";
}

TEST_F(VirusLabFollowerTest, WithoutAConditionNoOneFollows) {
    EXPECT_FALSE(First->IsActive());
    RunFrames(2);
    EXPECT_FALSE(First->IsFollowing());
}

}
}
