/*
 * Plays an attack as an animator state. Play starts the state, and the behaviour attached to that
 * state then finds the AttackAnimation on the animator's object, reports the start and end to its
 * Events, and changes the playback speed in between.
 */
#include "battle/units/weapons/AnimatorAttack.h"

#include "battle/units/weapons/WeaponAnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

Handle<AttackAnimation> FindAttackAnimation(Animator& animator) {
    const Handle<AttackAnimation> animation = animator.GetComponent<AttackAnimation>();
    if (!animation) {
        Log::Error("Weapon Attack Animation not found");
    }
    return animation;
}

}

DESCRIBE(AnimatorAttack, AttackAnimation) {
    FIELD(Animator);
    FIELD(AttackStateName);
}

void AnimatorAttack::WhenCreated() {
    // The name is turned into an id once, so a later change of AttackStateName does not reach
    // Play.
    _attackStateHash = AttackStateName;
    Animator->UpdateMode = AnimatorUpdate::FixedStep;
}

void AnimatorAttack::Play() {
    Animator->Play(_attackStateHash, engine::Animator::AnyLayer, 0.0f);
}

DESCRIBE(AttackAnimationBehaviour, StateBehaviour) {}

void AttackAnimationBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int) {
    // Saved ahead of the early return, because OnStateExit restores the speed even when no attack
    // animation is found.
    _prevPlayableSpeed = animator.PlaybackSpeed;
    const Handle<AttackAnimation> animation = FindAttackAnimation(animator);
    if (!animation) {
        return;
    }
    if (animation->Events) {
        animation->Events->StartAttack();
    }
    const float maxLength = animation->MaxAttackAnimationLength;
    if (maxLength > 0.0f && state.Length > maxLength) {
        // A state of 1.5 seconds with a limit of 0.5 plays at speed 3. This replaces the earlier
        // speed rather than multiplying it.
        animator.PlaybackSpeed = state.Length / maxLength;
    }
}

void AttackAnimationBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    const Handle<AttackAnimation> animation = FindAttackAnimation(animator);
    if (animation && animation->Events) {
        animation->Events->EndAttack();
    }
    animator.PlaybackSpeed = _prevPlayableSpeed;
}

}
