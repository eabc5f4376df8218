/*
 * Derives both the next target and the current reward from one counter of collected rewards.
 * Targets and rewards are separate lists and may differ in length.
 */
#include "modes/mining/dig/LevelRewardsProgress.h"

#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningHelper.h"

namespace game {

LevelRewardsProgress::LevelRewardsProgress(const MiningHelper& helper, Granter granter)
    : _helper(helper), _granter(std::move(granter)) {}

std::int32_t LevelRewardsProgress::GetTargetValue() const {
    const std::vector<std::int32_t>& targets = _helper.Config().ProgressRewards.LevelRewards.Targets;
    if (targets.empty()) {
        return 0;
    }
    const auto count = static_cast<std::int32_t>(targets.size());
    const std::int32_t collected = _collectedLevelRewardsCount;
    if (collected < count) {
        // A negative count reads as the first target.
        return targets[static_cast<std::size_t>(std::max(collected, 0))];
    }
    const std::int32_t last = targets.back();
    const std::int32_t previous = count >= 2 ? targets[targets.size() - 2] : 0;
    // With targets 5, 10, 20 and three collected this gives 20 + 10 * 1 = 30, then 40. A lone
    // target 5 steps from 0, giving 10, then 15.
    return last + (last - previous) * (collected - count + 1);
}

Ref<IReward> LevelRewardsProgress::GetCurrentReward() const {
    const std::vector<Ref<IReward>>& rewards = _helper.Config().ProgressRewards.LevelRewards.Rewards;
    if (rewards.empty()) {
        return nullptr;
    }
    const auto count = static_cast<std::int32_t>(rewards.size());
    // The second modulo keeps a negative count in range: -1 with three rewards gives index 2.
    const std::int32_t index = ((_collectedLevelRewardsCount % count) + count) % count;
    return rewards[static_cast<std::size_t>(index)];
}

Ref<ReceivedRewards> LevelRewardsProgress::CollectCurrentReward() {
    const Ref<IReward> reward = GetCurrentReward();
    // Moves on after the reward is read, or the next one would be granted. The count rises even
    // when there is no reward.
    ++_collectedLevelRewardsCount;
    if (!reward) {
        return nullptr;
    }
    return _granter(reward->Copy(), _helper.Config().Analytics.CollectLevelRewardSource);
}

}
