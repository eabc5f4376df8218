#pragma once

#include "meta/events/roulette/RouletteMilestonesListUI.h"

namespace game {

/// One attempt milestone of the roulette shooting.
class RouletteShootingAttemptItemUI final : public RouletteMilestoneCellUI {};

/// The roulette shooting's attempt milestones: each cell reads the attempts made towards it out of its own.
class RouletteShootingAttemptItemsListUI final : public RouletteMilestonesListUI {
public:
    void Refresh(const std::function<void(std::int32_t)>& onCollect);
};

}
