/*
 * Plays an animation of its own for a click, a press and a release of the pointer. Each has a
 * separate switch, so turning one off leaves the other two working, and its animation stays set
 * for when it is turned on again.
 */
#include "presentation/animation/UIAnimationPlayer.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UIAnimationPlayer, AnimationPlayer) {
    FIELD(ClickEnabled);
    FIELD(ClickAnimation);
    FIELD(DownEnabled);
    FIELD(DownAnimation);
    FIELD(UpEnabled);
    FIELD(UpAnimation);
}

void UIAnimationPlayer::OnPointerClick(PointerEvent&) {
    if (ClickEnabled) {
        PlayAnimation(ClickAnimation);
    }
}

void UIAnimationPlayer::OnPointerDown(PointerEvent&) {
    if (DownEnabled) {
        PlayAnimation(DownAnimation);
    }
}

void UIAnimationPlayer::OnPointerUp(PointerEvent&) {
    if (UpEnabled) {
        PlayAnimation(UpAnimation);
    }
}

}
