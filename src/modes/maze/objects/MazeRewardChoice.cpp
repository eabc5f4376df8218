/*
 * Lets the player pick one reward in a popup and tells the caller how it ended through the two
 * callbacks.
 */
#include "modes/maze/objects/MazeRewardChoice.h"

#include "meta/menu/SelectRewardUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

namespace game::MazeRewardChoice {

void Offer(const std::vector<Ref<IReward>>& rewards, std::function<void()> consume,
           std::function<void(bool)> onCompleted) {
    // Nothing to choose from: no popup, so no empty one is left open over the maze.
    if (rewards.empty()) {
        onCompleted(false);
        return;
    }
    const Handle<SelectRewardUI> popup = UI::ShowPopup(UI::Config().UI.SelectRewardUI);
    if (!popup) {
        onCompleted(false);
        return;
    }
    // Both callbacks are captured as copies, so a later choice does not depend on Offer's
    // parameters still existing.
    auto onSelect = [consume, onCompleted](const Ref<IReward>& reward) {
        const Ref<ReceivedRewards> received = Maze::Component().CollectRewards(reward);
        UI::ShowRewards(received.Get());
        // The object is consumed before success is reported, so the caller's next step no longer
        // meets it.
        consume();
        onCompleted(true);
    };
    popup->Init(rewards, rewards.front(), onSelect, false, [onCompleted] { onCompleted(false); });
}

}
