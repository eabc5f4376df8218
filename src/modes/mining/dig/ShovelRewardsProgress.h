#pragma once

#include "modes/mining/dig/IShovelRewardsProgress.h"

#include <functional>
#include <string_view>

namespace game {

class MiningHelper;
class ReceivedRewards;

/// The shovel rewards: every used shovel counts toward the current step, whose surplus carries over to the next;
/// the last step repeats and the rewards are taken in turn, cycling.
class ShovelRewardsProgress final : public IShovelRewardsProgress {
public:
    using Granter = std::function<Ref<ReceivedRewards>(const Ref<IReward>& reward, std::string_view source)>;

    ShovelRewardsProgress(const MiningHelper& helper, Granter granter);

    Event<>& OnCurrentValueChanged() override { return _onCurrentValueChanged; }
    std::int32_t GetCurrentValue() const override { return _shovelsUsed; }
    /// 0 without configured steps.
    std::int32_t GetTargetValue() const override;
    Ref<IReward> GetCurrentReward() const override;
    void AddUsedCount(std::int32_t amount);
    /// Grants the current reward and takes its target off the shovels used; it does not check the target.
    Ref<ReceivedRewards> CollectCurrentReward();

    std::int32_t ShovelsUsed() const { return _shovelsUsed; }
    std::int32_t CollectedShovelRewardsCount() const { return _collectedShovelRewardsCount; }
    /// Restores the saved counters; no event fires.
    void Load(std::int32_t shovelsUsed, std::int32_t collectedShovelRewardsCount);

private:
    const MiningHelper& _helper;
    Granter _granter;
    Event<> _onCurrentValueChanged;
    std::int32_t _shovelsUsed = 0;
    std::int32_t _collectedShovelRewardsCount = 0;
};

}
