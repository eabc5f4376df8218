#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A part of the HUD that reads the battle as it is created or started, and therefore acts after the launcher.
class BattleWidget : public Component {
protected:
    int ExecutionOrder() const override { return 1; }
};

}
