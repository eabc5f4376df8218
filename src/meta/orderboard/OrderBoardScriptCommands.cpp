// What scenarios ask of the order board: an order of their choice in a slot, where the draw would pick at random.
#include "engine/script/ScriptCommands.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ScriptedPlayer.h"
#include "meta/quests/achievements/AchievementsComponent.h"

namespace game {

/// Replaces the order in a slot, counted from 0, with the configured task of that id.
SCRIPT_COMMAND("order-board-task", "SLOT ID") {
    const int64_t slotIndex = arguments.TakeInteger();
    const int64_t id = arguments.TakeInteger();
    PlayerProfile& profile = ScriptedPlayer::Current();
    OrderBoardComponent& board = profile.OrderBoard();
    std::vector<OrderBoardComponent::Slot>& slots = board.Slots();
    if (slotIndex < 0 || slotIndex >= static_cast<int64_t>(slots.size())) {
        Throw("The order board has no such slot");
    }
    const Ref<OrderBoardConfig::Task> task = board.Config()->GetConfig(static_cast<int32_t>(id));
    if (!task) {
        Throw("The order board has no task of that id");
    }
    OrderBoardComponent::Slot& slot = slots[static_cast<size_t>(slotIndex)];
    if (slot.Achievement) {
        profile.Achievements().Remove(*slot.Achievement);
    }
    board.AddTaskToSlot(slot, task);
    play.RunFrames();
}

}
