/*
 * Counts used shovels toward the current step and hands out the step's reward. The number of
 * rewards collected so far selects both the target and the reward, but differently: targets stop
 * at the last step, rewards wrap around.
 */
#include "modes/mining/dig/ShovelRewardsProgress.h"

#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningHelper.h"

#include <algorithm>

namespace game {

ShovelRewardsProgress::ShovelRewardsProgress(const MiningHelper& helper, Granter granter)
    : _helper(helper), _granter(std::move(granter)) {}

std::int32_t ShovelRewardsProgress::GetTargetValue() const {
    const std::vector<std::int32_t>& steps = _helper.Config().ProgressRewards.ShovelRewards.Steps;
    if (steps.empty()) {
        return 0;
    }
    const auto last = static_cast<std::int32_t>(steps.size()) - 1;
    // With steps 10, 20, 30, a count of 1 gives 20, and a count of 5 is clamped to index 2 and
    // gives 30.
    const std::int32_t index = std::clamp(_collectedShovelRewardsCount, 0, last);
    return steps[static_cast<std::size_t>(index)];
}

Ref<IReward> ShovelRewardsProgress::GetCurrentReward() const {
    const std::vector<Ref<IReward>>& rewards = _helper.Config().ProgressRewards.ShovelRewards.Rewards;
    if (rewards.empty()) {
        return nullptr;
    }
    const auto count = static_cast<std::int32_t>(rewards.size());
    // With 3 rewards a count of 4 picks index 1. The second remainder keeps a negative count in
    // range: -1 picks index 2.
    const std::int32_t index = ((_collectedShovelRewardsCount % count) + count) % count;
    return rewards[static_cast<std::size_t>(index)];
}

void ShovelRewardsProgress::AddUsedCount(std::int32_t amount) {
    _shovelsUsed += amount;
    _onCurrentValueChanged.Raise();
}

Ref<ReceivedRewards> ShovelRewardsProgress::CollectCurrentReward() {
    // Reward and target are both read before the counter goes up; afterwards they would belong to
    // the next step.
    const Ref<IReward> reward = GetCurrentReward();
    const std::int32_t target = GetTargetValue();
    // 12 shovels against a target of 10 leave 2; with fewer than the target the result stops at 0.
    _shovelsUsed = std::max(0, _shovelsUsed - target);
    ++_collectedShovelRewardsCount;
    if (!reward) {
        return nullptr;
    }
    return _granter(reward->Copy(), _helper.Config().Analytics.CollectShovelsRewardSource);
}

void ShovelRewardsProgress::Load(std::int32_t shovelsUsed, std::int32_t collectedShovelRewardsCount) {
    _shovelsUsed = shovelsUsed;
    _collectedShovelRewardsCount = collectedShovelRewardsCount;
}

}
