#pragma once

#include "battle/runtime/hud/BattleWidget.h"

namespace engine {
class Label;
}

namespace game {

/// Names the arena's spawn configuration, for developers.
class BattleDebugInfo final : public BattleWidget {
public:
    Handle<Label> Text;

private:
    void WhenCreated() override;

    void Refresh();
};

}
