/*
 * Turns the weapon's view towards a chosen point, or to a rest direction when there is none.
 * SetTargetPoint and ResetTargetPoint store the choice, and UpdateViewRotation, also run on each
 * update, applies it. Init ties the lock to the attack animation's start and end events: while
 * locked, the target point and facing stay fixed, and a new choice waits for the unlock.
 */
#include "battle/units/weapons/WeaponAim.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponAnimations.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "battle/units/weapons/WeaponView.h"
#include "core/extensions/TransformExtensions.h"
#include "engine/scene/Transform.h"

namespace game {

// Takes the rest orientation from the view's rotation at construction, so the view must exist and
// not yet have been turned by aiming.
WeaponAim::WeaponAim(game::Weapon& weapon)
    : Weapon(weapon), DefaultOrientation(Vector2::FromHeading(weapon.View->GetTransform().LocalEulerAngles().Z)) {}

void WeaponAim::Init() {
    Weapon->Animations().StartAttackAnimationEvent.Add(this, &WeaponAim::LockTargetPoint);
    Weapon->Animations().EndAttackAnimationEvent.Add(this, &WeaponAim::UnlockTargetPoint);
}

void WeaponAim::UpdateViewRotation() {
    const Handle<Transform> view = AimTransform();
    if (!view) {
        return;
    }
    if (!IsLocked) {
        // Without a choice, the target is a point beside the view in the rest direction, so the
        // same steps below serve both cases.
        TargetPoint = DesiredTargetPoint ? *DesiredTargetPoint : ViewPosition() + RestDirection();
    }
    const Vector2 direction = DirectionToTarget();
    if (!IsLocked) {
        // Frozen during an attack, so the view doesn't flip over in the middle of the animation.
        FacingDirection = direction.X < 0.0f ? -1.0f : 1.0f;
    }

    // For a target straight to the left, (-1, 0) times -1 is (1, 0), a heading of zero; the
    // negative X scale below then makes the view point left without standing on its head.
    const Quaternion rotation = Quaternion::AroundZ((direction * FacingDirection).Heading());
    if (rotation != view->Rotation()) {
        view->SetRotation(rotation);
    }
    const float mirror = Weapon->Config->NoRotateToFacingDirection ? 1.0f : FacingDirection;
    // The absolute value drops the previous mirroring but keeps the size: a scale of -2 becomes 2
    // when facing right.
    const float scaleX = std::abs(view->LocalScale().X) * mirror;
    if (scaleX != view->LocalScale().X) {
        TransformExtensions::SetScaleX(*view, scaleX);
    }
}

Vector2 WeaponAim::RestDirection() const {
    const Unit* owner = Weapon->Unit.Get();
    const float facing = owner && owner->Move ? owner->Move->FacingDirection() : 1.0f;
    // Only X is mirrored, so a weapon held upwards stays so: (0.8, 0.6) becomes (-0.8, 0.6) for an
    // owner facing left.
    return {DefaultOrientation.X * facing, DefaultOrientation.Y};
}

void WeaponAim::SetTargetPoint(Vector2 point) {
    DesiredTargetPoint = point;
    UpdateViewRotation();
}

void WeaponAim::ResetTargetPoint() {
    DesiredTargetPoint.reset();
    UpdateViewRotation();
}

void WeaponAim::UnlockTargetPoint() {
    IsLocked = false;
    UpdateViewRotation();
}

Handle<Transform> WeaponAim::AimTransform() const {
    return Weapon->View && Weapon->View->AimTransform ? Weapon->View->AimTransform : Weapon->ViewTransform();
}

Handle<Transform> WeaponAim::AttackPointTransform() const {
    return Weapon->View ? Weapon->View->AttackPoint : nullptr;
}

Vector2 WeaponAim::ViewPosition() const {
    const Unit* owner = Weapon->Unit.Get();
    if (ViewPositionAsUnitPosition && owner && owner->Transform) {
        return owner->Transform->Position;
    }
    // Needs a view; UpdateViewRotation checks for one before it gets here.
    return AimTransform()->Position2D();
}

Vector2 WeaponAim::DirectionToTarget() const {
    return (TargetPoint - ViewPosition()).Normalized();
}

bool WeaponAim::TryGetAttackPoint(Vector2& point) const {
    const Handle<Transform> muzzle = AttackPointTransform();
    // The attack point comes first, then the aim transform. The owner's position or zero is
    // written only if both are missing.
    if (const Handle<Transform> origin = muzzle ? muzzle : AimTransform()) {
        point = origin->Position2D();
        return true;
    }
    const Unit* owner = Weapon->Unit.Get();
    point = owner && owner->Transform ? owner->Transform->Position : Vector2::Zero;
    return false;
}

}
