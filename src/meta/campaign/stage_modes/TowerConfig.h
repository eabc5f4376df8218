#pragma once

#include "meta/campaign/stage_modes/StageModeBaseConfig.h"

namespace game {

/// The tower: every stage a tower of floors whose top floor is fought on an elite arena, a chest for each climbed
/// tower, and what skipping the rest of a tower needs and pays. Content: configs/Modes/TowerConfig.
class TowerConfig final : public StageModeBaseConfig {
public:
    int Floors = 1;
    std::vector<LevelsByStage> EliteLevels;  ///< The top floor's arenas, in ascending Stage.
    Ref<IReward> ChestReward;
    int FastCompleteExtraPower = 0;  ///< The hero's margin over the top floor's power needed to skip.
    float FastCompleteGoldIdleHoursPerFloor = 0.0f;

    /// The last elite block that has begun by the stage; none before the first.
    const LevelsByStage* GetEliteLevelsForStage(int stage) const;
    void CheckContent() const;
};

}
