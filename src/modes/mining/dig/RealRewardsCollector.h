#pragma once

#include "engine/math/Vector2.h"
#include "modes/mining/dig/IRewardsCollector.h"

#include <functional>
#include <map>
#include <string_view>

namespace game {

class MiningHelper;
class ReceivedRewards;

/// The real field's collector: grants each reward at once and keeps what the grant produced at its cell until the
/// animated field shows it.
class RealRewardsCollector final : public IRewardsCollector {
public:
    /// Grants a reward with a source and answers what was received.
    using Granter = std::function<Ref<ReceivedRewards>(const Ref<IReward>& reward, std::string_view source)>;

    RealRewardsCollector(const MiningHelper& helper, Granter granter);

    /// Grants a copy of the reward with the configured source; a later grant at the same cell replaces the kept one.
    void CollectReward(std::int32_t x, std::int32_t y, const Ref<IReward>& reward) override;
    bool HasReceivedRewards(std::int32_t x, std::int32_t y) const;
    /// Takes the kept grant out; none when nothing waits there.
    Ref<ReceivedRewards> PopReceivedRewards(std::int32_t x, std::int32_t y);

private:
    const MiningHelper& _helper;
    Granter _granter;
    std::map<Vector2Int, Ref<ReceivedRewards>> _receivedRewardsMap;
};

}
