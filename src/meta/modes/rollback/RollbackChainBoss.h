#pragma once

#include "meta/rewards/IReward.h"

namespace game {

/// The rollback chain's boss chest: the content of the current stage's chest, fresh copies each time.
class RollbackChainBoss final : public IRewardGenerator {
public:
    RewardList GetRewards(PlayerProfile& context) override;
};

}
