#pragma once

#include "meta/console/IConsoleScreenHandler.h"
#include "meta/profile/IGetCurrentPlayer.h"

#include <optional>
#include <string>

namespace game {

/// The game's side of the console window: the player line, copying the player id, and the pause while it is open.
class ConsoleScreenHandler final : public IConsoleScreenHandler, public IGetCurrentPlayer {
public:
    /// The current profile's id, or none without a profile.
    std::optional<std::string> PlayerId() const;

    void CopyPlayerId() override;
    void OnShow() override;
    void OnHide() override;
    std::string GetPlayerData() const override;

private:
    bool _holdsPause = false;
};

}
