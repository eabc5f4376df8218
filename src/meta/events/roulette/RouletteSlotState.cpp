/*
 * Plays a requested highlight state once and remembers it, so repeating the same state does not
 * restart its animation.
 */
#include "meta/events/roulette/RouletteSlotState.h"

#include "engine/animation/Animator.h"

namespace game {

void RouletteSlotState::Apply(const Handle<engine::Animator>& animator) {
    if (DesiredAnimation == PlayingAnimation) {
        return;
    }
    if (animator) {
        animator->Play(DesiredAnimation, engine::Animator::AnyLayer, 0.0f);
    }
    PlayingAnimation = DesiredAnimation;
}

}
