/*
 * Shows a slot's reward and plays its highlight late in the frame, so of several state changes
 * made before that only the last is played.
 */
#include "meta/events/roulette/RouletteRewardUI.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "meta/menu/ItemIconUI.h"

namespace game {

DESCRIBE(RouletteRewardUI, Component) {
    FIELD(ItemIcon);
    FIELD(BackAnimator);
}

void RouletteRewardUI::SetTo(const WeightedRewardData& slot) {
    if (slot.Reward) {
        ItemIcon->Init(slot.Reward);
    }
}

void RouletteRewardUI::EachLateFrame() {
    State.Apply(BackAnimator);
}

}
