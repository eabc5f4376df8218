/*
 * Shows one milestone in a cell and hands a press on its collect button back to the owner together
 * with the cell's index. The button is wired once on creation, while SetTo can be called
 * repeatedly to give the same cell another milestone and callback.
 */
#include "meta/events/roulette/RouletteMilestoneCellUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/ItemIconUI.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(RouletteMilestoneCellUI, Component) {
    FIELD(ItemIcon);
    FIELD(CollectButtonContainer);
    FIELD(CollectButton);
    FIELD(CollectFxContainer).Optional();
    FIELD(CollectedContainer);
    FIELD(AttemptsText);
}

void RouletteMilestoneCellUI::WhenCreated() {
    CollectButton->onClick().Add(this, &RouletteMilestoneCellUI::OnCollect);
}

void RouletteMilestoneCellUI::SetTo(std::int32_t index, const RouletteMilestoneView& view,
                                    std::function<void(std::int32_t)> onCollect) {
    Index = index;
    OnCollectAction = std::move(onCollect);
    // Without a reward the icon is left as it was.
    if (view.Reward) {
        ItemIcon->Init(view.Reward);
    }
    CollectButtonContainer->SetActive(view.CanCollect);
    if (CollectFxContainer) {
        CollectFxContainer->SetActive(view.CanCollect);
    }
    CollectedContainer->SetActive(view.Collected);
    AttemptsText->SetText(view.Text);
}

void RouletteMilestoneCellUI::OnCollect() {
    // A cell that was given no callback ignores the press.
    if (OnCollectAction) {
        OnCollectAction(Index);
    }
}

}
