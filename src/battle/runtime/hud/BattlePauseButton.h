#pragma once

#include "battle/runtime/hud/BattleWidget.h"

namespace game {

/// Keeps the pause button off the campaign's first level.
class BattlePauseButton final : public BattleWidget {
private:
    void WhenStarted() override;
};

}
