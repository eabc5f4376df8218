/*
 * Dresses the hero's figure and makes it lean and stretch with its steps. Facing mirrors this
 * object's own scale, while the movement direction is kept separately with a non-negative x.
 * RotateTowardsDirection turns that direction into targets for damped values and applies them
 * every frame, so changes ease in.
 */
#include "modes/maze/hero/MazeHeroView.h"

#include "battle/runtime/hero/HeroWeaponsHolder.h"
#include "battle/units/unit/HeroView.h"
#include "battle/units/unit/UnitAnimatorAnimation.h"
#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemExtensions.h"
#include "meta/heroes/HeroItem.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/maze/state/MazeComponent.h"

#include <cmath>

namespace game {

DESCRIBE(MazeHeroView, Component) {
    FIELD(HeroView);
    FIELD(HeroWeaponsHolder).Optional();
    FIELD(HeroAnimator).Optional();
    FIELD(HitFxContainer);
    FIELD(DeadContainer).Optional();
    FIELD(NotDeadContainer).Optional();
}

namespace {

constexpr const char* IsMovingAnimator = "IsMoving";

}

void MazeHeroView::WhenCreated() {
    if (HeroAnimator) {
        HeroAnimator->SetBool(IsMovingAnimator, false);
    }
    if (HeroView->ViewRoot) {
        // Taken before the first stretch is applied; read later, it would include the stretch.
        _restingRootScale = HeroView->ViewRoot->LocalScale();
    }
    if (HeroWeaponsHolder && HeroView->AnimatorAnimations) {
        HeroWeaponsHolder->SyncTransform = HeroView->AnimatorAnimations->GetTransform();
    }
    ApplyEquipment();
}

void MazeHeroView::EachFrame() {
    RotateTowardsDirection();
}

void MazeHeroView::ApplyEquipment() {
    if (!HasProfile()) {
        return;
    }
    std::vector<Ref<EquipmentItem>> items;
    for (const auto& [equipmentClass, equip] : Profile().Maze().HeroEquip()) {
        // A class may have an entry without an item.
        if (equip.Item) {
            items.push_back(equip.Item);
        }
    }
    const Ref<HeroItem> hero = Profile().Heroes().Selected();
    EquipmentItemExtensions::ApplyTo(items, hero.Get(), HeroView.Get(), HeroWeaponsHolder.Get(), 2, false);
}

void MazeHeroView::SetMovementDirection(Vector2 direction) {
    const float length = direction.Magnitude();
    MovementDirection = length > 0.0f ? direction / length : Vector2();
    // Mirroring already turns the figure left, so a step of (-1, 0) is stored as (1, 0) and leans
    // forward either way.
    MovementDirection.X = std::abs(MovementDirection.X);
}

void MazeHeroView::SetFacingDirection(std::int32_t direction) {
    Vector3 scale = GetTransform().LocalScale();
    // The absolute value makes repeated calls harmless: facing left twice stays left. Zero counts
    // as right.
    scale.X = std::abs(scale.X) * (direction < 0 ? -1.0f : 1.0f);
    GetTransform().SetLocalScale(scale);
}

void MazeHeroView::PlayIdleAnimation() {
    // A zero direction sets the targets back to no lean and a stretch of 1, which the damping
    // approaches gradually.
    SetMovementDirection({});
    if (HeroAnimator) {
        HeroAnimator->SetBool(IsMovingAnimator, false);
    }
    RotateTowardsDirection();
}

void MazeHeroView::PlayMoveAnimation() {
    if (HeroAnimator) {
        HeroAnimator->SetBool(IsMovingAnimator, true);
    }
    RotateTowardsDirection();
}

// The hero's clips do not write the root's scale every frame, so the stretch is laid over its resting scale rather
// than multiplied into the scale of the frame before.
void MazeHeroView::RotateTowardsDirection() {
    // A step of (0.6, 0.8) aims for a lean of -12 degrees and a stretch of 1.056.
    HeroAngle.Target = -20.0f * MovementDirection.X;
    HeroAngle.Update();
    HeroScale.Target = 1.0f + 0.07f * MovementDirection.Y;
    HeroScale.Update();
    if (HeroView && HeroView->ViewRoot) {
        engine::Transform& root = *HeroView->ViewRoot;
        root.SetLocalRotation(Quaternion::AroundZ(HeroAngle.Value));
        root.SetLocalScale({_restingRootScale.X, _restingRootScale.Y * HeroScale.Value, _restingRootScale.Z});
    }
    // Follows the damped lean, not its target, so the weapons trail the body; a settled lean of
    // -12 gives them -9.
    HeroWeaponAngle.Target = 0.75f * HeroAngle.Value;
    HeroWeaponAngle.Update();
    if (HeroWeaponsHolder) {
        HeroWeaponsHolder->GetTransform().SetLocalRotation(Quaternion::AroundZ(HeroWeaponAngle.Value));
    }
}

}
