#pragma once

#include "meta/events/roulette/RouletteMilestonesListUI.h"

namespace game {

/// One spin milestone of the roulette wheel.
class RouletteWheelAttemptItemUI final : public RouletteMilestoneCellUI {};

/// The roulette wheel's spin milestones.
class RouletteWheelAttemptItemsListUI final : public RouletteMilestonesListUI {
public:
    void Refresh(const std::function<void(std::int32_t)>& onCollect);
};

}
