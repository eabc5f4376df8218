#pragma once

#include "engine/math/Vector2.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/animation/FloatDampedValue.h"

#include <cstdint>

namespace engine {
class Animator;
class SceneObject;
}

namespace game {

class HeroView;
class HeroWeaponsHolder;

/// The maze hero's figure: the player's selected hero dressed in the maze equipment. It leans into its steps by up to
/// 20 degrees (its weapons by three quarters of that), stretches as it walks up and squashes as it walks down, and
/// mirrors itself to face left.
class MazeHeroView final : public BehaviourWithPlayerProfile {
public:
    Handle<game::HeroView> HeroView;
    Handle<game::HeroWeaponsHolder> HeroWeaponsHolder;  ///< Optional.
    Handle<engine::Animator> HeroAnimator;              ///< Optional: plays idle or move by "IsMoving".
    Handle<engine::Transform> HitFxContainer;
    Handle<engine::SceneObject> DeadContainer;            ///< Shown while the hero is shown dead.
    Handle<engine::SceneObject> NotDeadContainer;         ///< Shown while it lives.
    FloatDampedValue HeroAngle{0.0f, 0.2f, 1e9f};         ///< Lean, degrees.
    FloatDampedValue HeroScale{1.0f, 0.2f, 1e9f};         ///< Vertical stretch factor.
    FloatDampedValue HeroWeaponAngle{0.0f, 0.25f, 1e9f};  ///< Weapon lean, degrees.
    /// In the figure's own, mirrored frame: x is never negative.
    Vector2 MovementDirection;

    /// Wears the saved maze equipment on the selected hero, at most two weapons.
    void ApplyEquipment();
    void PlayIdleAnimation();
    void PlayMoveAnimation();
    void SetMovementDirection(Vector2 direction);
    /// Negative mirrors the figure.
    void SetFacingDirection(std::int32_t direction);
    void RotateTowardsDirection();

private:
    void WhenCreated() override;
    void EachFrame() override;

    Vector3 _restingRootScale{1.0f, 1.0f, 1.0f};
};

}
