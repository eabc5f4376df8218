#pragma once

#include "meta/campaign/stage_modes/StageModeBaseConfig.h"

namespace game {

/// The gold rush: a stage table whose first reward is the gold that its arenas scatter. Content:
/// configs/Modes/GoldRushConfig.
class GoldRushConfig final : public StageModeBaseConfig {
public:
    void CheckContent() const;
};

}
