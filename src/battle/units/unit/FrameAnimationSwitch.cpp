/*
 * Switches the figure's flip-book on entering an animator state and, if asked, switches back on
 * leaving it. OnEnter notes the running animation before Play replaces it, and OnStateExit plays
 * that one again only if the switch succeeded.
 */
#include "battle/units/unit/FrameAnimationSwitch.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(FrameAnimationSwitch, StateBehaviour) {
    FIELD(Animation);
    FIELD(RestorePreviousAnimation);
}

void FrameAnimationSwitch::OnEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {
    if (!Context) {
        return;
    }
    if (RestorePreviousAnimation) {
        _previousAnimation = Context->AnimationType();
    }
    _animationWasSwitched = Context->Play(Animation);
}

void FrameAnimationSwitch::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {
    if (Context && RestorePreviousAnimation && _animationWasSwitched) {
        Context->Play(_previousAnimation);
    }
}

}
