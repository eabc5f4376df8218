#pragma once

#include "meta/rewards/IReward.h"

#include <cstdint>

namespace game::RewardGenerators {

/// The chest of a killed raid boss: copies of Rewards with the raid table's amounts for the clan's raid, from column
/// StartIndex on.
class ClanRaidBoss final : public IRewardGenerator {
public:
    std::int32_t StartIndex = 2;
    RewardList Rewards;

    RewardList GetRewards(PlayerProfile& context) override;
};

}
