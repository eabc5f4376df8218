#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

/// The game's hook into the console window: the player line, copying the player id, and what happens while the
/// window is open.
class IConsoleScreenHandler : public Component {
public:
    virtual void CopyPlayerId() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual std::string GetPlayerData() const = 0;
};

}
