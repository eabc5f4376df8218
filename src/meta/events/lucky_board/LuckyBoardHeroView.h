#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/animation/FloatDampedValue.h"

namespace engine {
class Animator;
}

namespace game {

class HeroView;
class HeroWeaponsHolder;

/// The player's hero walking the board: dressed as the player's own, it leans into its steps, stretches as it moves
/// up and down, swings its weapons after its lean, and faces the way it goes by mirroring.
class LuckyBoardHeroView final : public BehaviourWithPlayerProfile {
public:
    Handle<game::HeroView> HeroView;
    Handle<game::HeroWeaponsHolder> WeaponsHolder;
    Handle<engine::Transform> Body;     ///< The animated body that leans and stretches.
    Handle<engine::Transform> Mirror;   ///< Mirrored to face left.
    Handle<engine::Animator> Animator;  ///< The hero's, with the parameter "IsMoving".
    Vector2 MovementDirection;

    /// -1 left, 1 right.
    void SetFacing(bool left);
    void SetMoving(Vector2 direction);
    /// Direction zero, not moving.
    void SetIdle();

private:
    void WhenStarted() override;
    void EachFrame() override;

    FloatDampedValue _angle{0.0f, 0.2f, 1e9f};
    FloatDampedValue _scale{1.0f, 0.2f, 1e9f};
    FloatDampedValue _weaponAngle{0.0f, 0.25f, 1e9f};
    Vector3 _restingScale{1.0f, 1.0f, 1.0f};
};

}
