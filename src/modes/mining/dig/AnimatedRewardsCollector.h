#pragma once

#include "engine/object/Event.h"
#include "modes/mining/dig/IRewardsCollector.h"

namespace game {

class RealRewardsCollector;
class ReceivedRewards;

/// The animated field's collector: when the animated field reaches an item, it announces what the real grant at that
/// cell produced. It grants nothing itself.
class AnimatedRewardsCollector final : public IRewardsCollector {
public:
    explicit AnimatedRewardsCollector(RealRewardsCollector& realRewardsCollector)
        : _realRewardsCollector(realRewardsCollector) {}

    /// Raised with the cell and what was received there.
    Event<std::int32_t, std::int32_t, Ref<ReceivedRewards>> OnCollectRewards;

    /// The reward itself is not used: the real grant is what is shown.
    void CollectReward(std::int32_t x, std::int32_t y, const Ref<IReward>& reward) override;

private:
    RealRewardsCollector& _realRewardsCollector;
};

}
