/*
 * Checks how the lab's scrolling view coasts after a drag and how the view is saved and restored.
 * The controller chooses between following and scrolling by the priority of the scrolling camera,
 * so the tests read that priority and the camera's position. Inertia is stepped by hand with
 * chosen durations, independent of frames.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Transform.h"
#include "modes/virus_lab/world/camera/VirusLabCamera.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// The lab's camera controller over a camera and a scrolling camera of its own, as the scene lays them out.
class VirusLabCameraTest : public EngineTest {
protected:
    Handle<VirusLabCamera> Lab;

    void SetUp() override {
        Lab = SpawnWith<VirusLabCamera>(R"({ "Children": [
            { "Name": "View", "Position": [0, 0, -10], "Camera": {} },
            { "Name": "Scrolling", "Position": [0, 0, -10], "VirtualCamera": { "Priority": 1 } } ],
          "VirusLabCamera": { "Camera": "View:Camera", "ScrollingCamera": "Scrolling:VirtualCamera" } })");
        // The inactive priority is the one the scene gives the scrolling camera, 1 here, so that
        // leaving the scrolling view returns to it.
        Lab->InactivePriority = Lab->ScrollingCamera->Priority;
    }

    Vector3 Scrolling() const { return Lab->ScrollingCamera->GetTransform().Position(); }
};

TEST_F(VirusLabCameraTest, InertiaDecaysByTheRatePerSecondAndStopsWhenSlow) {
    Lab->Velocity = {10.0f, 0.0f, 0.0f};
    Lab->ProcessInertia(0.5f);
    // The rate is what is left after a whole second, so half a second leaves its square root. The
    // speed drops first and the view then moves with the reduced speed.
    const float kept = 10.0f * std::sqrt(Lab->DecelerationRate);
    EXPECT_NEAR(Lab->Velocity.X, kept, 1e-4f);
    EXPECT_NEAR(Scrolling().X, kept * 0.5f, 1e-4f) << "the view coasts on";

    Lab->Velocity = {2.0f, 0.0f, 0.0f};
    const float before = Scrolling().X;
    Lab->ProcessInertia(1.0f);
    EXPECT_EQ(Lab->Velocity.SqrMagnitude(), 0.0f) << "0.1 a second is below the least speed";
    EXPECT_FLOAT_EQ(Scrolling().X, before) << "the last step does not move";
}

TEST_F(VirusLabCameraTest, ARestoredStateBringsBackTheLiveCameraAndWhereTheScrollingOneStood) {
    Lab->SetScrollingCameraActive();
    Lab->ScrollingCamera->GetTransform().SetPosition({3.0f, 4.0f, -10.0f});
    // The saved state holds both the priority and the position, and each is changed below before
    // it is restored.
    Lab->SaveState();

    Lab->SetFollowCameraActive();
    Lab->ScrollingCamera->GetTransform().SetPosition({-8.0f, 1.0f, -10.0f});
    Lab->RestoreState();
    EXPECT_EQ(Lab->ScrollingCamera->Priority, Lab->ActivePriority);
    EXPECT_TRUE(Scrolling().IsNear({3.0f, 4.0f, -10.0f}));

    // The other direction: saved while following and restored while scrolling, the scrolling
    // camera has to step back.
    Lab->SetFollowCameraActive();
    Lab->SaveState();
    Lab->SetScrollingCameraActive();
    Lab->RestoreState();
    EXPECT_EQ(Lab->ScrollingCamera->Priority, Lab->InactivePriority) << "a saved follow view gives the view back";
}

}
}
