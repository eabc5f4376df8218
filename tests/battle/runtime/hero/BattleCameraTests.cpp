/*
 * Runs the camera rig in a window of 540 by 960 and checks which ground point lies mid-screen and
 * how much is in view. Begin fixes the window size before the rig is spawned and starts the battle
 * before the rig is set up. The tests then change the rig or move the hero, let time pass because
 * the camera does not arrive at once, and compare positions read back through the camera.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/hero/BattleCameraShaker.h"
#include "battle/runtime/hero/CameraOverrides.h"
#include "battle/runtime/hero/CameraViewAlignment.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponRangeView.h"
#include "battle/units/weapons/WeaponView.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FramingFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSpace.h"

namespace game {

namespace {

class BattleCameraTest : public BattleTest {
protected:
    Handle<BattleCamera> Rig;

    void Begin() {
        Screen::SetWindowSize(540, 960);
        Rig = Spawn(R"({"Template": "Battle/Camera"})")->GetComponentInChildren<BattleCamera>();
        StartBattle();
        Rig->SetupCamera();
        Step();
    }

    // Half of 540 by 960, the middle pixel of the window that Begin sets.
    Vector2 Centre() const { return Rig->Camera->ScreenToGround({270, 480}); }
};

TEST_F(BattleCameraTest, FollowsTheHeroWithinItsBoundsAndClosesUp) {
    Begin();
    // The orthographic size is half the height in view. At 11.5, half the width is 11.5 * 540 /
    // 960, about 6.47.
    EXPECT_NEAR(Rig->Camera->ScreenToGround({540, 480}).X - Centre().X, 6.5f, 0.1f);
    TheHero().Transform->Teleport({15, 0});
    StepSeconds(2);
    EXPECT_NEAR(Centre().X, 15, 0.01f);

    // A box 30 wide around the origin ends at 15. Passing null afterwards does not lift the
    // bounds: with the hero at 15, the right edge of the view still stops there.
    Rig->SetBounds(SpawnWith<Collider>(R"({"BoxCollider": {"Size": [30, 60], "IsTrigger": true}})"));
    Rig->SetBounds(nullptr);
    StepSeconds(2);
    EXPECT_NEAR(Rig->Camera->ScreenToGround({540, 480}).X, 15, 0.01f);

    Rig->SetToCloseUp(Spawn(R"({"Position": [-4, 2]})")->GetTransform(), 5, {0, 1, 0});
    StepSeconds(2);
    // The target at (-4, 2) plus the offset (0, 1) gives (-4, 3).
    EXPECT_LT(Vector2::Distance(Centre(), {-4, 3}), 0.01f);
    EXPECT_FLOAT_EQ(Rig->Camera->OrthographicSize, 5);
}

TEST_F(BattleCameraTest, TakesTheOverridesOfTheLandscape) {
    UseLandscape(R"({"Template": "Levels/Tests/Flat", "Children": [{"Name": "Stage", "Position": [7, 0]}],
        "Landscape": {"CameraOverrides": [
            {"$type": "BattleCamera::SetTarget", "Target": "Stage"},
            {"$type": "BattleCamera::OverrideCameraFieldOfView", "FieldOfView": 15},
            {"$type": "BattleCamera::OverrideCameraDeathZones", "DeadZoneWidth": 0.2, "DeadZoneHeight": 0.7}]}})");
    Begin();
    const FramingFollower& framing = *Rig->FollowCamera->GetComponent<FramingFollower>();
    EXPECT_NEAR(Centre().X, 7, 0.01f);
    EXPECT_FLOAT_EQ(Rig->Camera->OrthographicSize, 15);
    EXPECT_EQ((Vector2{framing.DeadZoneWidth, framing.DeadZoneHeight}), (Vector2{0.2f, 0.7f}));
    // The override names just the dead zone, but the soft zone is never smaller than it: 0.4
    // against 0.2 in width, 0.7 against 0.7 in height.
    EXPECT_EQ((Vector2{framing.SoftZoneWidth, framing.SoftZoneHeight}), (Vector2{0.4f, 0.7f}));
}

TEST_F(BattleCameraTest, KeepsAWeaponsRangeInsideTheShorterSide) {
    Begin();
    // Has to exist before the pistol below names it as its range view.
    AddContent("templates/Ring.json", R"({"WeaponRangeView": {}, "Children": [{"Name": "View"}]})");
    const auto framing = New<BattleCamera::FieldOfViewToWeaponRange>();
    Rig->ApplyCameraConfig(*framing);
    // With no weapon attached the size is the usual one.
    EXPECT_FLOAT_EQ(Rig->FollowCamera->Lens.OrthographicSize, 11.5f);

    framing->AttachWeapon(GivePistol(R"({"RangeView": "Ring"})"));
    Rig->ApplyCameraConfig(*framing);
    EXPECT_FLOAT_EQ(Rig->FollowCamera->Lens.OrthographicSize, 16);
    // No config is applied again; the size follows the range by itself. The width is the shorter
    // side, so 32 shows 32 * 540 / 960 = 18 units to each side, one more than the range.
    framing->Weapon->View->RangeView->SetCurrentRange(17);
    EXPECT_FLOAT_EQ(Rig->FollowCamera->Lens.OrthographicSize, 32);
}

TEST_F(BattleCameraTest, AShakeReplacesTheLastAndEndsAtRest) {
    Begin();
    const Vector2 rest = Centre();
    // Time comes first, then strength. If this shake of 10 s and strength 5 lived on beside the
    // next, the camera could stray beyond 0.5 and would not be at rest after 0.34 s.
    BattleCameraShaker::Shake(10, 5);
    BattleCameraShaker::Shake(0.2f, 0.5f);
    Step(2);
    EXPECT_GT(Vector2::Distance(Centre(), rest), 0);
    EXPECT_LE(Vector2::Distance(Centre(), rest), 0.5f);
    StepSeconds(0.3f);
    // Exact equality: the shake must leave no remainder behind.
    EXPECT_EQ(Centre(), rest);
}

TEST_F(BattleCameraTest, InPerspectiveHeightGoesStraightUpTheScreenUntilItIsSwitchedOff) {
    Begin();
    const Camera& camera = *Rig->Camera;
    const Handle<SceneObject> hud = Spawn(R"({"Rect": "Fill", "Canvas": "Camera"})");
    Rig->SetOrthographic(false, 30);
    StepSeconds(1);
    TheHero().Move->SetDirection({0.6f, 0.8f});
    StepSeconds(1);
    const Vector3 foot = camera.WorldToScreenPoint({6, 3, 0});
    // Height is negative Z, so this point is 2 units above the foot.
    const Vector3 head = camera.WorldToScreenPoint({6, 3, -2});
    EXPECT_NEAR(head.X, foot.X, 0.1f);
    EXPECT_GT(head.Y, foot.Y + 50);
    // The way back from the pixel must lead to the same ground point, in perspective too.
    const Vector2 ground = Rig->GetComponent<CameraViewAlignment>()->ScreenToWorldPoint(foot.XY());
    EXPECT_LT(Vector2::Distance(ground, {6, 3}), 0.01f);
    // The canvas has to go on filling the window after the projection has changed.
    const Rect hudOnScreen = CanvasSpace::ScreenRect(*hud).value();
    EXPECT_LT(Vector2::Distance(hudOnScreen.Min(), {0, 0}), 1);
    EXPECT_LT(Vector2::Distance(hudOnScreen.Max(), {540, 960}), 1);

    Rig->SetOrthographic(true, 0);
    Step(2);
    // Seen orthographically, height no longer shows, and both points share one pixel.
    EXPECT_EQ(camera.WorldToScreenPoint({6, 3, -2}).XY(), camera.WorldToScreenPoint({6, 3, 0}).XY());
}

TEST_F(BattleCameraTest, AfterABriefBossDeathItReturnsAndClosesUpOnTheHeroAgain) {
    // Far longer than the death effect's own 2 s. The camera is still at 12 after 1.9 s and back
    // at the hero 3 s later, so the effect's time is the one that counts.
    Battle::Config->Effects.BossCameraTime = 60;
    Battle::Config->Effects.BossCameraOrthoSize = 5;
    Begin();
    TheBattle().BattleCamera = Rig;
    // Noted before the first death, whose close-up may use another size. The hero's close-up has
    // to end at this one.
    const float ownSize = Rig->CloseUpCamera->Lens.OrthographicSize;
    Kill(SpawnEnemy({12, 0}, R"({"DeathFx": {"$type": "WithAnimation", "Time": 2, "Boss": false}})"));
    StepSeconds(1.9f);
    EXPECT_NEAR(Centre().X, 12, 0.5f);
    StepSeconds(3);
    EXPECT_NEAR(Centre().X, 0, 0.1f);

    Kill(TheHero());
    StepSeconds(2);
    EXPECT_NEAR(Centre().X, 0, 0.1f);
    EXPECT_FLOAT_EQ(Rig->Camera->OrthographicSize, ownSize);
}

}

}
