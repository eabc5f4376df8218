#pragma once

#include "meta/campaign/stage_modes/StageModeBaseConfig.h"

namespace game {

/// The shopping mode: a stage table whose first reward is the energy that its arenas scatter. Content:
/// configs/Modes/ShoppingConfig.
class ShoppingConfig final : public StageModeBaseConfig {
public:
    void CheckContent() const;
};

}
