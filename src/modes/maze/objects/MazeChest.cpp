/*
 * Interact collects the rewards first and passes what was received to the rewards display, then
 * consumes the chest. It reports success in the same call, with no callback tied to the display.
 */
#include "modes/maze/objects/MazeChest.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

namespace game {

DESCRIBE(MazeChest, MazeObject) {
    FIELD(Rewards);
}

void MazeChest::Interact(Completion onCompleted) {
    const Ref<ReceivedRewards> received = Maze::Component().CollectRewards(Rewards);
    UI::ShowRewards(received.Get());
    ConsumeObject();
    onCompleted(true);
}

}
