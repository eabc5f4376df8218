#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"

#include <string>
#include <string_view>

namespace game {

/// Calls what code has bound to its name whenever the animator enters its state.
class AnimatorStateAction final : public StateBehaviour {
public:
    Callback Action;  ///< May be empty.
    std::string Name;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

/// Binds code to the AnimatorStateActions of one animator.
namespace AnimatorActionsExtension {

void SetAnimatorAction(Animator& animator, std::string_view name, const Callback& action);
void ResetAllActions(Animator& animator);

}

}
