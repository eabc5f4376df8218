#pragma once

#include "meta/menu/players/PlayerPanelUI.h"

namespace game {

/// A row of a player who awaits the player's answer, an invitation or a suggestion: accepted with the action button,
/// declined with the other.
class PendingApproveFriendPanelUI final : public PlayerPanelUI {
public:
    std::string ReportSource() const override { return "Friends"; }
    void Decline();
};

}
