#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class Text;

/// The own hero's power, wherever a screen places it.
class PlayerPowerText final : public RefreshableUI {
public:
    Handle<game::Text> Text;

    void Refresh() override;
};

}
