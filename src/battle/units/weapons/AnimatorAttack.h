#pragma once

#include "battle/units/weapons/AttackAnimation.h"
#include "engine/animation/AnimatorId.h"
#include "engine/animation/StateBehaviour.h"

namespace game {

/// An attack that is a state of the view's animator. That state needs an AttackAnimationBehaviour.
class AnimatorAttack final : public AttackAnimation {
public:
    Handle<engine::Animator> Animator;
    std::string AttackStateName = "Attack";

    void Play() override;

private:
    void WhenCreated() override;

    AnimatorId _attackStateHash;
};

/// Reports the start and the end of an attack state, and speeds the state up to fit between two attacks.
class AttackAnimationBehaviour final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    float _prevPlayableSpeed = 1.0f;
};

}
