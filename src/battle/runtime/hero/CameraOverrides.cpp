/*
 * Adjusts the battle's views through the hooks that BattleCamera calls for each override.
 * SetTarget redirects both views, while the others change only the follow view.
 * FieldOfViewToWeaponRange also subscribes to the weapon's range, so it keeps working after setup.
 */
#include "battle/runtime/hero/CameraOverrides.h"

#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponRangeView.h"
#include "battle/units/weapons/WeaponView.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FramingFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace game {

DESCRIBE(BattleCamera::SetTarget, ICameraConfig) {
    FIELD(Target);
}

DESCRIBE(BattleCamera::OverrideCameraFieldOfView, ICameraConfig) {
    FIELD(FieldOfView);
}

DESCRIBE(BattleCamera::OverrideCameraDeathZones, ICameraConfig) {
    FIELD(DeadZoneHeight);
    FIELD(DeadZoneWidth);
}

DESCRIBE(BattleCamera::FieldOfViewToWeaponRange, ICameraConfig) {
    FIELD(CornerOffset);
}

void BattleCamera::SetTarget::Apply(BattleCamera& camera) {
    camera.FollowCamera->Follow = Target;
    camera.CloseUpCamera->Follow = Target;
}

void BattleCamera::OverrideCameraFieldOfView::ApplyFollow(VirtualCamera& camera) {
    camera.Lens.OrthographicSize = FieldOfView;
}

void BattleCamera::OverrideCameraDeathZones::ApplyFollow(VirtualCamera& camera) {
    FramingFollower& framing = *camera.GetComponent<FramingFollower>();
    framing.DeadZoneWidth = DeadZoneWidth;
    framing.DeadZoneHeight = DeadZoneHeight;
    // The soft zone grows to hold the dead zone but never shrinks: soft 0.5 with dead 0.8 becomes
    // 0.8.
    framing.SoftZoneWidth = std::max(framing.SoftZoneWidth, DeadZoneWidth);
    framing.SoftZoneHeight = std::max(framing.SoftZoneHeight, DeadZoneHeight);
}

void BattleCamera::FieldOfViewToWeaponRange::ApplyFollow(VirtualCamera& camera) {
    if (!Weapon || !Weapon->View || !Weapon->View->RangeView) {
        return;
    }
    // Orthographic size is half the view's height, and half the width is that times the aspect. At
    // aspect 0.5, margin 1 and range 4 give 5 / 0.5 = 10, which leaves 5 units to each side. A
    // wide screen counts as 1, as its height is the shorter side.
    const float shorterSide = std::min(engine::Camera::Main()->Aspect(), 1.0f);
    const auto fit = [view = Handle(camera), margin = CornerOffset, shorterSide](float range) {
        view->Lens.OrthographicSize = (margin + range) / shorterSide;
    };
    WeaponRangeView& rangeView = *Weapon->View->RangeView;
    rangeView.OnRangeChangedEvent.Add(camera, fit);
    // The subscription covers later changes, so the current range is fitted here.
    fit(rangeView.CurrentRange);
}

}
