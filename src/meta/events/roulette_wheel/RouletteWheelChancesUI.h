#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class RouletteWheelChancesItemUI;

/// The roulette wheel's chances: the limited rewards with the drops left, then the others; rewards and limits, not
/// weights.
class RouletteWheelChancesUI final : public BehaviourWithPlayerProfile {
public:
    Handle<engine::Transform> LimitedRewardsContainer;
    Handle<engine::Transform> GeneralRewardsContainer;
    BehavioursPoolList<RouletteWheelChancesItemUI> LimitedRewards;
    BehavioursPoolList<RouletteWheelChancesItemUI> GeneralRewards;

private:
    void WhenStarted() override;
};

}
