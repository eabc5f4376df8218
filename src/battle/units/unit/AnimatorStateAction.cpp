/*
 * Lets code react when an animator enters a state. SetAnimatorAction stores a callback in the
 * behaviours whose name matches, and OnStateEnter calls it until ResetAllActions empties it.
 */
#include "battle/units/unit/AnimatorStateAction.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(AnimatorStateAction, StateBehaviour) {
    FIELD(Name);
}

void AnimatorStateAction::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {
    // A copy, since the action may rebind itself.
    if (const Callback action = Action) {
        action();
    }
}

void AnimatorActionsExtension::SetAnimatorAction(Animator& animator, std::string_view name, const Callback& action) {
    // There is no early exit, so several states may share a name and all get the action.
    for (const Ref<AnimatorStateAction>& behaviour : animator.GetBehaviours<AnimatorStateAction>()) {
        if (behaviour->Name == name) {
            behaviour->Action = action;
        }
    }
}

void AnimatorActionsExtension::ResetAllActions(Animator& animator) {
    for (const Ref<AnimatorStateAction>& behaviour : animator.GetBehaviours<AnimatorStateAction>()) {
        behaviour->Action = {};
    }
}

}
