/*
 * Looks up what the real collector has stored for a cell, pops it and announces it; a cell with
 * nothing stored raises no event.
 */
#include "modes/mining/dig/AnimatedRewardsCollector.h"

#include "meta/rewards/ReceivedRewards.h"
#include "modes/mining/dig/RealRewardsCollector.h"

namespace game {

void AnimatedRewardsCollector::CollectReward(std::int32_t x, std::int32_t y, const Ref<IReward>& reward) {
    if (!_realRewardsCollector.HasReceivedRewards(x, y)) {
        return;
    }
    const Ref<ReceivedRewards> received = _realRewardsCollector.PopReceivedRewards(x, y);
    OnCollectRewards.Raise(x, y, received);
}

}
