#include "modes/maze/objects/MazePetCage.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/SelectRewardUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

namespace game {

DESCRIBE(MazePetCage, MazeObject) {
    FIELD(Rewards);
}

void MazePetCage::Interact(Completion onCompleted) {
    // Nothing to choose from: no popup, so no empty one is left open over the maze.
    if (Rewards.empty()) {
        onCompleted(false);
        return;
    }
    const Handle<SelectRewardUI> popup = UI::ShowPopup(UI::Config().UI.SelectRewardUI);
    if (!popup) {
        onCompleted(false);
        return;
    }
    const Handle<MazePetCage> self(this);
    auto onSelect = [self, onCompleted](const Ref<IReward>& reward) {
        const Ref<ReceivedRewards> received = Maze::Component().CollectRewards(reward);
        UI::ShowRewards(received.Get());
        if (self) {
            self->ConsumeObject();
        }
        onCompleted(true);
    };
    popup->Init(Rewards, Rewards.front(), onSelect, false, [onCompleted] { onCompleted(false); });
}

}
