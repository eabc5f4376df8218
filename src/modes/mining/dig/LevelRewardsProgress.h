#pragma once

#include "modes/mining/dig/ILevelRewardsProgress.h"

#include <functional>
#include <string_view>

namespace game {

class MiningHelper;
class ReceivedRewards;

/// The level rewards: the configured targets continued by their last step, the rewards taken in turn, cycling.
class LevelRewardsProgress final : public ILevelRewardsProgress {
public:
    using Granter = std::function<Ref<ReceivedRewards>(const Ref<IReward>& reward, std::string_view source)>;

    LevelRewardsProgress(const MiningHelper& helper, Granter granter);

    std::int32_t GetTargetValue() const override;
    Ref<IReward> GetCurrentReward() const override;
    /// Grants the current reward and moves on to the next target; it does not check that the target was reached.
    Ref<ReceivedRewards> CollectCurrentReward();

    std::int32_t CollectedLevelRewardsCount() const { return _collectedLevelRewardsCount; }
    void SetCollectedLevelRewardsCount(std::int32_t count) { _collectedLevelRewardsCount = count; }

private:
    const MiningHelper& _helper;
    Granter _granter;
    std::int32_t _collectedLevelRewardsCount = 0;
};

}
