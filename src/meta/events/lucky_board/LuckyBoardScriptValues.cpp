#include "engine/script/ScriptCommands.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"

namespace game {

/// The cell the hero of the lucky board stands on; -1 while no player is loaded.
SCRIPT_VALUE("lucky-board-position") {
    const LuckyBoardComponent* event = LuckyBoardComponent::Current();
    return event ? event->Position() : -1;
}

/// Whether a chest earned on the lucky board still waits to be opened.
SCRIPT_VALUE("lucky-board-pending-chest") {
    const LuckyBoardComponent* event = LuckyBoardComponent::Current();
    return event && event->HasPendingChestOpening();
}

}
