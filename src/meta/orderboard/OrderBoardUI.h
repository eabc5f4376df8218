#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class OrderBoardTaskUI;

/// The order board's window: one slot view per slot, made once from the template, with the stage track and the lore
/// task panel beside them.
class OrderBoardUI final : public BehaviourWithPlayerProfile {
public:
    Handle<OrderBoardTaskUI> TaskUI;  ///< The slot view template.

    /// Shows the window of the current profile's board as a popup; none without a board.
    static Handle<OrderBoardUI> Show();

private:
    void WhenCreated() override;
};

}
