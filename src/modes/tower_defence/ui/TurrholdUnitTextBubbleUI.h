#pragma once

#include "battle/runtime/hud/UnitTextBubbleUI.h"

namespace game {

/// The speech bubble of a tower-defence base. It keeps the game's time rather than the battle's, so that it also
/// speaks in peace, when no battle runs.
class TurrholdUnitTextBubbleUI final : public UnitTextBubbleUI {
protected:
    float CurrentTime() const override;
};

}
