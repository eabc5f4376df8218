#pragma once

#include "battle/runtime/hero/BattleCamera.h"

namespace game {

class Weapon;

/// Has both views follow something other than the hero.
class BattleCamera::SetTarget final : public ICameraConfig {
public:
    Handle<Transform> Target;

    void Apply(BattleCamera& camera) override;
};

/// Sets how much the following view shows.
class BattleCamera::OverrideCameraFieldOfView final : public ICameraConfig {
public:
    float FieldOfView = 0.0f;  ///< Half the height of the view, in world units.

    void ApplyFollow(VirtualCamera& camera) override;
};

/// Sets the zone in which the hero moves without moving the view, in fractions of the view.
class BattleCamera::OverrideCameraDeathZones final : public ICameraConfig {
public:
    float DeadZoneHeight = 0.0f;
    float DeadZoneWidth = 0.0f;

    void ApplyFollow(VirtualCamera& camera) override;
};

/// Zooms so that a weapon's range circle stays inside the shorter side of the screen, however it grows.
class BattleCamera::FieldOfViewToWeaponRange final : public ICameraConfig {
public:
    float CornerOffset = 1.0f;  ///< World units left free around the circle.
    Handle<game::Weapon> Weapon;

    void AttachWeapon(Handle<game::Weapon> weapon) { Weapon = weapon; }
    void ApplyFollow(VirtualCamera& camera) override;
};

}
