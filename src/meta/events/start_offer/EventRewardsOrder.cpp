/*
 * Sorts a copy of an event's rewards by rarity and can cut it short.
 */
#include "meta/events/start_offer/EventRewardsOrder.h"

#include <algorithm>

namespace game {

RewardList EventRewardsOrder::ByRarity(const RewardList& rewards) {
    RewardList ordered;
    for (const Ref<IReward>& reward : rewards) {
        // Empty entries are dropped because the comparison reads through both references.
        if (reward) {
            ordered.push_back(reward);
        }
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const Ref<IReward>& a, const Ref<IReward>& b) {
        return static_cast<int>(a->Rarity()) > static_cast<int>(b->Rarity());
    });
    return ordered;
}

RewardList EventRewardsOrder::TopByRarity(const RewardList& rewards, int count) {
    RewardList ordered = ByRarity(rewards);
    // A negative count means no limit, while 0 gives an empty list.
    if (count >= 0 && static_cast<int>(ordered.size()) > count) {
        ordered.resize(static_cast<std::size_t>(count));
    }
    return ordered;
}

}
