#pragma once

#include "meta/events/chance/IRewardSlot.h"

#include <cstdint>

namespace game {

/// An entry of a draw: a reward with its relative weight and, for the wheel, how often it may drop in one launch. An
/// entry without a reward is filled per day from the player's active days.
struct WeightedRewardData final : IRewardSlot<WeightedRewardData> {
    Ref<IReward> Reward;      ///< None: filled per day.
    std::int32_t Weight = 0;  ///< 0 or less is never drawn.
    std::int32_t Limit = 0;   ///< Drops a launch; 0 or less is unlimited.

    Ref<IReward> GetReward() const override { return Reward; }
    WeightedRewardData WithReward(const Ref<IReward>& reward) const override;
};

}
