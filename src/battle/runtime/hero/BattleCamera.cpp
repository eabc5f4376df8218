/*
 * Switches the battle between two virtual cameras by swapping their priorities, and frames them
 * for a hero and a landscape. SetupCamera registers with the shaker, undoes a borrowed close-up,
 * points both views at the target, applies the overrides and ends on the follow view. A close-up
 * on another target borrows the close-up view, whose own framing waits in _heroCloseUp until the
 * next close-up or setup. Late in the frame the shaker's offset is passed on to the brain.
 */
#include "battle/runtime/hero/BattleCamera.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/BattleCameraShaker.h"
#include "battle/runtime/hero/CameraViewAlignment.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/FramingFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

// Null without an active battle, or while that battle has no arena.
Handle<Landscape> ActiveLandscape() {
    return Battle::Active && Battle::Active->Arena ? Battle::Active->Arena->Landscape : nullptr;
}

std::vector<Ref<ICameraConfig>> OverridesOf(Handle<Landscape> landscape) {
    return landscape ? landscape->CameraOverrides : std::vector<Ref<ICameraConfig>>();
}

/// None without a battle, and for the placeholder hero.
Handle<Transform> ActiveHeroView() {
    const Ref<Hero> hero = Battle::Active ? Battle::Active->Hero : nullptr;
    if (!hero || !hero->Transform || !hero->Transform->View) {
        return {};
    }
    return hero->Transform->View->GetTransform();
}

}

DESCRIBE(BattleCamera, Component) {
    FIELD(Camera);
    FIELD(Brain);
    FIELD(FollowCamera);
    FIELD(CloseUpCamera);
}

void BattleCamera::SetToFollowHero() {
    FollowCamera->Priority = 1;
    CloseUpCamera->Priority = 0;
}

void BattleCamera::SetToCloseUp() {
    RestoreHeroCloseUp();
    FollowCamera->Priority = 0;
    CloseUpCamera->Priority = 1;
}

void BattleCamera::SetToCloseUp(Handle<Transform> target, float orthographicSize, Vector3 offset) {
    // This restores the hero's framing before the next statement saves it. With two borrowed
    // close-ups in a row, the first one's target would otherwise be saved as the hero's.
    SetToCloseUp();
    _heroCloseUp = Framing{CloseUpCamera->Follow, CloseUpCamera->Lens.OrthographicSize,
                           CloseUpCamera->GetComponent<FramingFollower>()->TrackedObjectOffset};
    FrameCloseUp({target, orthographicSize, offset});
}

void BattleCamera::FrameCloseUp(const Framing& framing) {
    CloseUpCamera->Follow = framing.Target;
    CloseUpCamera->Lens.OrthographicSize = framing.OrthographicSize;
    CloseUpCamera->GetComponent<FramingFollower>()->TrackedObjectOffset = framing.Offset;
}

void BattleCamera::RestoreHeroCloseUp() {
    // The exchange empties the saved framing as it is read, so a second call changes nothing.
    if (const std::optional<Framing> framing = std::exchange(_heroCloseUp, {})) {
        FrameCloseUp(*framing);
    }
}

void BattleCamera::SetupCamera() {
    SetupCamera(ActiveHeroView(), OverridesOf(ActiveLandscape()));
}

void BattleCamera::SetupCamera(Handle<Transform> follow, const std::vector<Ref<ICameraConfig>>& overrides) {
    BattleCameraShaker::Register(this);
    // Must come before the new target is set: a framing still saved here would later put the old
    // target back.
    RestoreHeroCloseUp();
    FollowCamera->Follow = follow;
    CloseUpCamera->Follow = follow;
    // Applied after the targets are set, so that an override such as SetTarget can replace them.
    for (const Ref<ICameraConfig>& config : overrides) {
        ApplyCameraConfig(*config);
    }
    SetToFollowHero();
}

void BattleCamera::SetupCameraDirectly(Handle<Transform> heroView, Handle<Landscape> landscape) {
    SetupCamera(heroView, OverridesOf(landscape));
    // Without a landscape the projection and the angle stay as they were.
    if (landscape) {
        SetOrthographic(!landscape->UsePerspectiveCamera, landscape->CameraAngle);
    }
}

void BattleCamera::SetOrthographic(bool orthographic) {
    const Handle<Landscape> landscape = ActiveLandscape();
    SetOrthographic(orthographic, landscape ? landscape->CameraAngle : 0.0f);
}

void BattleCamera::SetOrthographic(bool orthographic, float cameraAngle) {
    Camera->Orthographic = orthographic;
    FollowCamera->Lens.Orthographic = orthographic;
    CloseUpCamera->Lens.Orthographic = orthographic;
    if (const auto alignment = GetComponent<CameraViewAlignment>()) {
        alignment->Enabled = !orthographic;
    }
    // Only the follow view is tilted; an angle of 30 becomes a pitch of -30.
    FollowCamera->GetTransform().SetLocalEulerAngles({-cameraAngle, 0.0f, 0.0f});
}

void BattleCamera::ApplyCameraConfig(ICameraConfig& config) {
    config.Apply(*this);
    config.ApplyFollow(*FollowCamera);
    config.ApplyCloseUp(*CloseUpCamera);
}

void BattleCamera::SetBounds(Handle<Collider> bounds) {
    if (bounds) {
        SetConfiner(*FollowCamera, bounds);
        SetConfiner(*CloseUpCamera, bounds);
    }
}

void BattleCamera::SetConfiner(VirtualCamera& camera, Handle<Collider> bounds) {
    Handle<CameraConfiner> confiner = camera.GetComponent<CameraConfiner>();
    // Added on first use and found again afterwards, so repeated calls do not stack confiners.
    if (!confiner) {
        confiner = camera.AddComponent<CameraConfiner>();
    }
    confiner->BoundingShape = bounds;
    // Drops what was cached for the former shape.
    confiner->InvalidateCache();
}

void BattleCamera::EachLateFrame() {
    // A shake does not run out while the game is paused, so it must not show.
    Brain->Offset = Time::Delta() > 0.0f ? ShakeOffset : Vector3{};
}

}
