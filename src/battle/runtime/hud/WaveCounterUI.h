#pragma once

#include "battle/runtime/hud/BattleWidget.h"

namespace engine {
class Label;
}

namespace game {

/// The number of the wave in a survival battle. In any other it removes itself.
class WaveCounterUI final : public BattleWidget {
public:
    Handle<Label> Text;
    int Wave = -1;  ///< The index that is shown.

private:
    void WhenStarted() override;
    void EachFrame() override;
};

}
