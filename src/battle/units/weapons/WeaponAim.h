#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
class Transform;
}

namespace game {

class Weapon;

/// Turns a weapon's view to its target, mirrors it to stay upright, and tells where projectiles start.
class WeaponAim final : public virtual Object {
public:
    Handle<game::Weapon> Weapon;
    bool ViewPositionAsUnitPosition = false;    ///< Directions are measured from the owner instead of the view.
    Vector2 TargetPoint;                        ///< What the view looks at now.
    std::optional<Vector2> DesiredTargetPoint;  ///< What the weapon has chosen.
    float FacingDirection = 1.0f;               ///< 1 for right, -1 for left.
    bool IsLocked = false;                      ///< It holds still while an attack plays.
    Vector2 DefaultOrientation;                 ///< Without a target, for an owner that faces right.

    explicit WeaponAim(game::Weapon& weapon);

    void Init();
    void Update() { UpdateViewRotation(); }
    void UpdateViewRotation();

    bool HasTarget() const { return DesiredTargetPoint.has_value(); }
    void SetTargetPoint(Vector2 point);
    void ResetTargetPoint();
    void LockTargetPoint() { IsLocked = true; }
    void UnlockTargetPoint();
    void SetViewPositionAsUnitPosition(bool fromUnit) { ViewPositionAsUnitPosition = fromUnit; }

    /// Both are none once the view is gone.
    Handle<Transform> AimTransform() const;
    Handle<Transform> AttackPointTransform() const;
    Vector2 ViewPosition() const;
    Vector2 DirectionToTarget() const;

    /// Always writes a point; false when there is no view to take it from.
    bool TryGetAttackPoint(Vector2& point) const;

private:
    Vector2 RestDirection() const;
};

}
