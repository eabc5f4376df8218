/*
 * Checks the camera's conversions between world and screen, and the virtual cameras that steer it.
 * The fixture spawns a rig in which a CameraBrain moves the real camera to the virtual camera of
 * highest priority; tests change the rig, let time pass and read where the real camera stands.
 * Most expected positions follow from a view of 9 by 16 units around a target at (3, 4).
 */
#include "engine/camera/Camera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/DollyFollower.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"
#include "support/IsNear.h"

namespace engine {
namespace {

/// A view 9 wide and 16 high that follows a target, and a second virtual camera in reserve.
class CameraTest : public EngineTest {
protected:
    // Dereferences what it finds, so the name must be a child of the rig.
    Transform& Node(std::string_view name) const { return *_rig->GetTransform().Find(name); }
    Camera& Real() const { return *Node("Real").GetComponent<Camera>(); }
    VirtualCamera& Virtual(std::string_view name) const { return *Node(name).GetComponent<VirtualCamera>(); }

    Vector2 ViewAfter(float seconds) const {
        RunSeconds(seconds);
        return Node("Real").Position2D();
    }

private:
    Handle<SceneObject> _rig = Spawn(R"({"Children": [
        {"Name": "Target", "Position": [3, 4]},
        {"Name": "Real", "Position": [0, 0, -10], "Camera": {}, "CameraBrain": {"BlendTime": 1}},
        {"Name": "Main", "VirtualCamera": {"Priority": 1, "Follow": "Target", "Lens": {"OrthographicSize": 8}},
         "FramingFollower": {"DeadZoneWidth": 0.2, "SoftZoneWidth": 0.6}, "CameraConfiner": {}},
        {"Name": "Other", "Position": [13, 4, -10], "VirtualCamera": {"Lens": {"OrthographicSize": 4}}}]})");
};

TEST_F(CameraTest, ConvertsBothWaysUnderEveryProjection) {
    // No frame has run, so the camera is still at the origin, and this point is the bottom right
    // corner of its view.
    EXPECT_TRUE(IsNear(Real().WorldToScreenPoint({5.4f, -9.6f, 0.0f}).XY(), {540, 0}));
    for (const bool orthographic : {true, false}) {
        Real().Orthographic = orthographic;
        Real().Viewport = {0.1f, 0.2f, 0.5f, 0.5f};
        Node("Real").SetEulerAngles({-30, 0, 0});
        const Vector3 screen = Real().WorldToScreenPoint({1, 5, 0});
        const Ray ray = Real().ScreenPointToRay(screen.XY());

        EXPECT_TRUE(IsNear(Real().ScreenToWorldPoint(screen).XY(), {1, 5}));
        EXPECT_TRUE(IsNear(Real().ScreenToGround(screen.XY()), {1, 5}));
        // Dividing by the direction's Z gives the distance at which the ray meets the plane Z = 0,
        // which holds the original point.
        EXPECT_TRUE(IsNear(ray.PointAt(-ray.Origin.Z / ray.Direction.Z).XY(), {1, 5}));
    }
}

TEST_F(CameraTest, AMatrixSetBeforeDrawingCountsWithNoWindow) {
    Camera::BeforeDrawing().Add([](Camera& camera) { camera.SetWorldToCameraMatrix({}); });
    RunFrames();
    // With the identity as view matrix the world's origin lies in the middle. After the reset the
    // camera's own position counts again, and that is the target's.
    EXPECT_TRUE(IsNear(Real().WorldToViewportPoint({}).XY(), {0.5f, 0.5f}));

    Real().ResetWorldToCameraMatrix();
    EXPECT_TRUE(IsNear(Real().WorldToViewportPoint({3, 4, 0}).XY(), {0.5f, 0.5f}));
}

TEST_F(CameraTest, FollowsThroughDeadAndSoftZones) {
    EXPECT_TRUE(IsNear(ViewAfter(0.02f), {3, 4}));

    Node("Target").SetPosition2D({3.8f, 4});
    // The dead zone is 0.2 x 9 = 1.8 wide, 0.9 to each side, so a step of 0.8 moves nothing.
    EXPECT_TRUE(IsNear(ViewAfter(1.0f), {3, 4}));

    Node("Target").SetPosition2D({23, 4});
    // The soft zone reaches 0.6 x 9 / 2 = 2.7 to each side. The view jumps at once to keep the
    // target within it, then eases until the target is at the edge of the dead zone.
    EXPECT_TRUE(IsNear(ViewAfter(0.02f), {23 - 2.7f, 4}));
    EXPECT_TRUE(IsNear(ViewAfter(3.0f), {23 - 0.9f, 4}));
}

TEST_F(CameraTest, BlendsToAHigherPriorityAndBackWithoutAJump) {
    RunFrames();
    Virtual("Other").Priority = 2;
    // Half of the blend time of 1 s puts X midway between 3 and 13, and the size between 8 and 4.
    EXPECT_TRUE(IsNear(ViewAfter(0.5f), {8, 4}));
    EXPECT_NEAR(Real().OrthographicSize, 6.0f, 0.01f);

    Virtual("Other").Priority = 0;
    // The way back starts from the view on show, not from Other's place.
    EXPECT_TRUE(IsNear(ViewAfter(0.02f), {8, 4}));
    EXPECT_TRUE(IsNear(ViewAfter(1.1f), {3, 4}));

    DestroyImmediate(Node("Main").GetSceneObject());
    EXPECT_TRUE(IsNear(ViewAfter(0.5f), {8, 4}));
}

TEST_F(CameraTest, TheViewStaysInsideTheConfinerOrIsCentredOnIt) {
    // The first box leaves the centre 6 - 4.5 = 1.5 and 10 - 8 = 2 to each side. The second is
    // narrower than the view, which is then centred on X -1. In the third, the view around X 3
    // would reach 7.5, past the inner corner at 7, and moves left by 0.5.
    const std::pair<std::string, Vector2> cases[] = {
        {R"({"BoxCollider": {"Size": [12, 20]}})", {1.5f, 2}},
        {R"({"Position": [-1, 0], "BoxCollider": {"Size": [4, 100]}})", {-1, 4}},
        {R"({"PolygonCollider": {"Points": [[-30, -30], [30, -30], [30, 0], [7, 0], [7, 30], [-30, 30]]}})", {2.5f, 4}},
    };
    for (const auto& [shape, expected] : cases) {
        Node("Main").GetComponent<CameraConfiner>()->BoundingShape = Spawn(shape)->GetComponent<Collider>();
        EXPECT_TRUE(IsNear(ViewAfter(0.02f), expected)) << shape;
    }
}

TEST_F(CameraTest, AViewAtRestStaysConfinedUntilItsShapeIsMovedAndInvalidated) {
    CameraConfiner& confiner = *Node("Main").GetComponent<CameraConfiner>();
    const Handle<SceneObject> shape = Spawn(R"({"BoxCollider": {"Size": [12, 20]}})");
    confiner.BoundingShape = shape->GetComponent<Collider>();
    EXPECT_TRUE(IsNear(ViewAfter(0.02f), {1.5f, 2}));
    EXPECT_TRUE(IsNear(ViewAfter(1.0f), {1.5f, 2}));

    shape->GetTransform().SetPosition2D({2, 0});
    confiner.InvalidateCache();
    // The centre may now lie between 0.5 and 3.5, so X follows the target again while Y stays held
    // at 2.
    EXPECT_TRUE(IsNear(ViewAfter(0.02f), {3, 2}));
}

TEST_F(CameraTest, ADollyPassesThroughItsWaypoints) {
    const Handle<DollyFollower> dolly = Node("Main").AddComponent<DollyFollower>();
    dolly->Track = Spawn(R"({"Position": [1, 0], "DollyTrack": {"Waypoints": [[0, 0], [4, 4], [0, 8]]}})")
                       ->GetComponent<DollyTrack>();
    // Waypoints are relative to the track at (1, 0). Positions run from 0 to 1 over the whole
    // path, and -1 is held at its start.
    for (const auto& [position, expected] : {std::pair{-1.0f, Vector2{1, 0}}, {0.5f, {5, 4}}, {1.0f, {1, 8}}}) {
        dolly->PathPosition = position;
        EXPECT_TRUE(IsNear(ViewAfter(0.02f), expected));
    }
}

}
}
