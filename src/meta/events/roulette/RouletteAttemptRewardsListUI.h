#pragma once

#include "meta/events/roulette/RouletteMilestonesListUI.h"

namespace game {

/// One spin milestone of the roulette.
class RouletteAttemptRewardUI final : public RouletteMilestoneCellUI {};

/// The roulette's spin milestones under the wheel.
class RouletteAttemptRewardsListUI final : public RouletteMilestonesListUI {
public:
    /// Shows the player's roulette: each cell's text is the milestone's spins.
    void Refresh(const std::function<void(std::int32_t)>& onCollect);
};

}
