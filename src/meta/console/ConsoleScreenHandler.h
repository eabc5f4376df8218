#pragma once

#include "engine/scene/Component.h"
#include "meta/profile/IGetCurrentPlayer.h"

#include <optional>
#include <string>

namespace game {

/// The game's side of the console window: the player line, copying the player id, and the pause while it is open.
class ConsoleScreenHandler final : public Component, public IGetCurrentPlayer {
public:
    /// The current profile's id, or none without a profile.
    std::optional<std::string> PlayerId() const;

    void CopyPlayerId();
    void OnShow();
    void OnHide();
    std::string GetPlayerData() const;

private:
    bool _holdsPause = false;
};

}
