/*
 * Checks how the camera rig switches between following a worker, being scrolled by hand and
 * coasting to a stop, and who may give up the input receiver slot. The camera tests work on the
 * rig that the fixture spawns and reach it through the static IdleMinerCamera::Active. The
 * receiver test needs no scene and ends with the static slot empty again.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Transform.h"
#include "modes/mining/idle_miner/input/IIdleMinerInputReceiver.h"
#include "modes/mining/idle_miner/input/IdleMinerCamera.h"
#include "support/EngineTest.h"

#include <cmath>

namespace game {
namespace {

/// The scene's camera rig and two workers to look at.
class IdleMinerCameraTest : public EngineTest {
protected:
    IdleMinerCameraTest() {
        Spawn(R"({ "Template": "IdleMiner/Camera" })");
        Camera = IdleMinerCamera::Active;
        WorkerA = &Spawn(R"({ "Name": "WorkerA", "Position": [2, -3] })")->GetTransform();
        WorkerB = &Spawn(R"({ "Name": "WorkerB", "Position": [6, -8] })")->GetTransform();
    }

    Handle<IdleMinerCamera> Camera;
    Handle<engine::Transform> WorkerA;
    Handle<engine::Transform> WorkerB;
};

TEST_F(IdleMinerCameraTest, SmoothFocusAlternatesTheFollowCamerasAndIgnoresTheSameTarget) {
    ASSERT_TRUE(Camera);
    Camera->SmoothFocusOn(WorkerA);
    EXPECT_EQ(Camera->ActiveFollowCamera(), Camera->FollowCameraB);
    EXPECT_EQ(Camera->FollowCameraB->Priority, 1);
    EXPECT_EQ(Camera->FollowCameraA->Priority, 0);
    Camera->SmoothFocusOn(WorkerB);
    EXPECT_EQ(Camera->ActiveFollowCamera(), Camera->FollowCameraA);
    EXPECT_EQ(Camera->FollowCameraA->Follow, WorkerB);
    // WorkerB is already followed, so this third call must not switch: the index stays at 2.
    Camera->SmoothFocusOn(WorkerB);
    EXPECT_EQ(Camera->FollowCameraIndex(), 2);
    EXPECT_FALSE(Camera->IsScrollingMode());
}

TEST_F(IdleMinerCameraTest, ACoastSlowsBySixtiethsOfASecondAndMovesOnlyUpAndDown) {
    Camera->PrepareForScrolling({500.0f, 900.0f});
    EXPECT_TRUE(Camera->IsScrollingMode());
    // The view moved 0.5 units up and 0.5 to the side in a sixtieth of a second.
    Camera->GetTransform().SetPosition(Camera->GetTransform().Position() + Vector3(0.5f, 0.5f, 0.0f));
    // Half a unit in a sixtieth of a second is 30 units a second, but the test asks only for an
    // upward velocity, not for that figure.
    Camera->ProcessInertia(1.0f / 60.0f);
    Camera->OnFinishScrolling();
    const Vector3 fling = Camera->Velocity();
    ASSERT_GT(fling.Y, 0.0f);

    const Vector3 before = Camera->ScrollingCamera->GetTransform().Position();
    Camera->ProcessInertia(1.0f / 60.0f);
    // The step slows the speed first and then moves by the slowed speed, so the distance below is
    // compared with the new velocity and not with the fling.
    EXPECT_NEAR(Camera->Velocity().Y, fling.Y * 0.95f, 1e-4f);
    const Vector3 after = Camera->ScrollingCamera->GetTransform().Position();
    EXPECT_FLOAT_EQ(after.X, before.X);
    EXPECT_NEAR(after.Y - before.Y, Camera->Velocity().Y / 60.0f, 1e-4f);

    // Factors of 0.95 alone would still leave about 4e-14 of the speed after 600 steps, so the
    // exact zero below needs a cut-off. The frame limit, ten seconds, keeps the loop finite.
    for (int frame = 0; frame < 600 && Camera->Velocity() != Vector3(); ++frame) {
        Camera->ProcessInertia(1.0f / 60.0f);
    }
    EXPECT_EQ(Camera->Velocity(), Vector3());
}

TEST_F(IdleMinerCameraTest, CentringGoesBackToFollowingAndStopsTheCoast) {
    Camera->PrepareForScrolling({500.0f, 900.0f});
    Camera->CenterOnActiveZone();
    EXPECT_FALSE(Camera->IsScrollingMode());
    EXPECT_EQ(Camera->Velocity(), Vector3());
}

/// A receiver that only counts.
class CountingReceiver final : public IIdleMinerInputReceiver {
public:
    void OnObjectClicked(Handle<IdleMinerObject>) override {}
    void OnRewardDropClicked(Handle<IdleMinerRewardDrop>) override {}
};

TEST(IdleMinerInputReceiverTest, OnlyTheActiveReceiverCanUnregisterItself) {
    const Ref<CountingReceiver> first = New<CountingReceiver>();
    const Ref<CountingReceiver> second = New<CountingReceiver>();
    IdleMinerInputReceiver::Register(first.Get());
    // The second receiver was never registered, so its call must leave the first one in the slot.
    IdleMinerInputReceiver::Unregister(second.Get());
    EXPECT_EQ(IdleMinerInputReceiver::Active.Get(), first.Get());
    IdleMinerInputReceiver::Unregister(first.Get());
    EXPECT_FALSE(IdleMinerInputReceiver::Active);
}

}
}
