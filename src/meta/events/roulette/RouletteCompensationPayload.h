#pragma once

#include "meta/rewards/IReward.h"

#include <cstdint>
#include <vector>

namespace game {

/// The compensation payloads of the three roulettes, turned back into the rewards of the milestones they name,
/// skipping every index that the configuration no longer holds.
class RouletteCompensationPayload final {
public:
    /// The rewards of the named milestones, in the payload's order.
    template <class Milestone>
    static RewardList Milestones(const std::vector<Milestone>& milestones, const std::vector<std::int32_t>& indexes) {
        RewardList rewards;
        for (const std::int32_t index : indexes) {
            if (index < 0 || index >= static_cast<std::int32_t>(milestones.size())) {
                continue;
            }
            const Ref<IReward>& reward = milestones[static_cast<std::size_t>(index)].Reward;
            if (reward) {
                rewards.push_back(reward);
            }
        }
        return rewards;
    }
};

}
