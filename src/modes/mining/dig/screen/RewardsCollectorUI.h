#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace game {

class MiningDependenciesUI;
class MiningGame;
class ReceivedRewards;
class RefreshableUI;

/// Shows the rewards that the animated field hands out as fly-outs from their cells, refreshes the views that
/// count them, and keeps the record of a quick-mining run's rewards.
class RewardsCollectorUI final : public Component {
public:
    Handle<MiningDependenciesUI> Dependencies;
    /// Holds the views to refresh after each reward.
    Handle<engine::Transform> RefreshOnCollectedContainer;

    MiningGame& Mining() const;
    bool IsCollectingRewards() const { return static_cast<bool>(_collectedRewards); }

    const Ref<ReceivedRewards>& CollectedRewards() const { return _collectedRewards; }
    const std::vector<Handle<RefreshableUI>>& RefreshOnCollectedItems() const { return _refreshOnCollectedItems; }
    /// A new, empty record.
    void StartCollecting();
    /// The record, which is cleared; none when nothing recorded.
    Ref<ReceivedRewards> StopCollecting();
    void OnCollectRewards(std::int32_t x, std::int32_t y, const Ref<ReceivedRewards>& receivedRewards);

private:
    Ref<ReceivedRewards> _collectedRewards;
    std::vector<Handle<RefreshableUI>> _refreshOnCollectedItems;

    void WhenCreated() override;
    void WhenStarted() override;
};

}
