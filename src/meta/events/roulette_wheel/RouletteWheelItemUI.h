#pragma once

#include "engine/scene/Component.h"
#include "meta/events/chance/WeightedRewardData.h"
#include "meta/events/roulette/RouletteSlotState.h"

#include <cstdint>

namespace engine {
class Animator;
}

namespace game {

class ItemIconUI;
class Text;

/// One position of the roulette wheel: position 0 shows the main item, the others the items round it; its frame
/// lights up as the highlight runs over it.
class RouletteWheelItemUI final : public Component {
public:
    Handle<ItemIconUI> ItemIcon;
    Handle<engine::Animator> FrameAnimator;
    Handle<SceneObject> LimitContainer;
    Handle<Text> LimitText;
    RouletteSlotState State;

    void SetTo(std::int32_t index, const WeightedRewardData& item);
    void SetToMainItem();
    void SetSelected(bool selected) { State.SetSelected(selected); }
    void FadeOut() { State.SetFadeOut(); }
    void ConfirmSelected() { State.SetConfirm(); }

private:
    void EachLateFrame() override;
};

}
