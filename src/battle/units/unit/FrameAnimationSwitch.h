#pragma once

#include "battle/units/AnimatorStateHandler.h"
#include "battle/units/unit/UnitFrameAnimation.h"

#include <string>

namespace game {

/// Plays one of the figure's flip-books while the animator is in this state.
class FrameAnimationSwitch final : public AnimatorStateHandler<UnitFrameAnimation> {
public:
    std::string Animation;
    bool RestorePreviousAnimation = true;

    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    void OnEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;

    std::string _previousAnimation;
    bool _animationWasSwitched = false;
};

}
