/*
 * Fills one wheel position with a reward icon and drives its frame. Selection, fade and confirm
 * calls only change State, which reaches the animator once a frame in the late update.
 */
#include "meta/events/roulette_wheel/RouletteWheelItemUI.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "meta/events/roulette_wheel/RouletteWheelComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(RouletteWheelItemUI, Component) {
    FIELD(ItemIcon);
    FIELD(FrameAnimator);
    FIELD(LimitContainer).Optional();
    FIELD(LimitText).Optional();
}

void RouletteWheelItemUI::SetTo(std::int32_t, const WeightedRewardData& item) {
    if (item.Reward) {
        ItemIcon->Init(item.Reward);
    }
}

// Without a profile or a main reward the icon keeps what it showed before.
void RouletteWheelItemUI::SetToMainItem() {
    RouletteWheelComponent* event = RouletteWheelComponent::Current();
    const Ref<IReward> reward = event ? event->GetMainItemReward() : nullptr;
    if (reward) {
        ItemIcon->Init(reward);
    }
}

void RouletteWheelItemUI::EachLateFrame() {
    State.Apply(FrameAnimator);
}

}
