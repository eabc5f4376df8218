#pragma once

#include "engine/scene/Component.h"
#include "meta/events/chance/WeightedRewardData.h"
#include "meta/events/roulette/RouletteSlotState.h"

namespace engine {
class Animator;
}

namespace game {

class ItemIconUI;

/// One slot of the roulette's wheel: its reward and the back that lights up as the highlight runs over it.
class RouletteRewardUI final : public Component {
public:
    Handle<ItemIconUI> ItemIcon;
    Handle<engine::Animator> BackAnimator;
    RouletteSlotState State;

    void SetTo(const WeightedRewardData& slot);
    void SetSelected(bool selected) { State.SetSelected(selected); }
    void FadeOut() { State.SetFadeOut(); }
    void ConfirmSelected() { State.SetConfirm(); }

private:
    void EachLateFrame() override;
};

}
