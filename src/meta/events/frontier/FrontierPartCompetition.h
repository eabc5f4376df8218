#pragma once

#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace game {

class FrontierComponent;
class FrontierMilestone;
class ReceivedRewards;

/// The community competition: a community total that grows over the launch's time, and milestones taken strictly in
/// order once the total reaches them.
class FrontierPartCompetition final : public virtual Object {
public:
    explicit FrontierPartCompetition(FrontierComponent& frontier) : _frontier(frontier) {}

    bool IsUnlocked() const;
    /// Online the total is computed anew and stored; offline the stored one stays.
    std::int64_t Points() const;
    std::int32_t MilestoneCount() const;
    /// None outside the list.
    const FrontierMilestone* MilestoneAt(std::int32_t index) const;
    std::int32_t CollectedCount() const;
    bool IsMilestoneCollected(std::int32_t index) const { return index < CollectedCount(); }
    bool CanCollect(std::int32_t index) const;
    Ref<ReceivedRewards> Collect(std::int32_t index);
    bool HasToCollect() const;
    /// 0 to 1, with milestone i at (i - 0.5) / count of the bar.
    float Progress() const;
    /// The milestones reached and not taken, now marked taken; none while locked.
    std::vector<std::int32_t> DrainUncollected();

private:
    FrontierComponent& _frontier;
};

}
