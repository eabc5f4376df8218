/*
 * Grants rewards as they are collected and keeps each result under its cell until it is popped.
 * HasReceivedRewards only looks, while PopReceivedRewards removes the entry, so a second pop at
 * the same cell finds nothing.
 */
#include "modes/mining/dig/RealRewardsCollector.h"

#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningHelper.h"

namespace game {

RealRewardsCollector::RealRewardsCollector(const MiningHelper& helper, Granter granter)
    : _helper(helper), _granter(std::move(granter)) {}

void RealRewardsCollector::CollectReward(std::int32_t x, std::int32_t y, const Ref<IReward>& reward) {
    // Without a reward nothing is granted, and a result already kept at this cell stays.
    if (!reward) {
        return;
    }
    const std::string& source = _helper.Config().Analytics.CollectRewardsSource;
    _receivedRewardsMap[Vector2Int{x, y}] = _granter(reward->Copy(), source);
}

bool RealRewardsCollector::HasReceivedRewards(std::int32_t x, std::int32_t y) const {
    return _receivedRewardsMap.contains(Vector2Int{x, y});
}

Ref<ReceivedRewards> RealRewardsCollector::PopReceivedRewards(std::int32_t x, std::int32_t y) {
    const auto found = _receivedRewardsMap.find(Vector2Int{x, y});
    if (found == _receivedRewardsMap.end()) {
        return nullptr;
    }
    // The reference is taken before the erase, which destroys the map's own one.
    Ref<ReceivedRewards> received = found->second;
    _receivedRewardsMap.erase(found);
    return received;
}

}
