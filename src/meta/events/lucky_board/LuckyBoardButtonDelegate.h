#pragma once

#include "meta/events/buttons/EventButtonDelegateOf.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"

namespace game {

/// The lucky board's button in the main menu: shown while a launch is active and its end still ahead, it counts down
/// the launch and opens the board.
class LuckyBoardButtonDelegate final : public EventButtonDelegateOf<LuckyBoardComponent> {
public:
    void OpenEvent() override;
};

}
