#pragma once

#include "meta/rewards/IReward.h"

namespace game {

/// The order in which an event advertises its rewards: the rarest first, equal rarities in the list's order.
class EventRewardsOrder final {
public:
    static RewardList ByRarity(const RewardList& rewards);
    /// The first count of them.
    static RewardList TopByRarity(const RewardList& rewards, int count);
};

}
