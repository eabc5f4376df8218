#pragma once

#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace game {

class FrontierComponent;
class ReceivedRewards;

/// The frontier treasury: it opens at a level and then fills one reward every few levels won; rewards are taken in
/// order, several at once.
class FrontierPartTreasury final : public virtual Object {
public:
    explicit FrontierPartTreasury(FrontierComponent& frontier) : _frontier(frontier) {}

    bool IsUnlocked() const;
    /// The rewards reached by the levels won.
    std::int32_t CalcUnlocked() const;
    std::int32_t UnlockedCount() const { return CalcUnlocked(); }
    std::int32_t RewardCount() const;
    /// The level that reaches a reward, from 0.
    std::int32_t RewardLevel(std::int32_t index) const;
    std::int32_t CollectedCount() const;
    std::int32_t AvailableCount() const { return CalcUnlocked() - CollectedCount(); }
    /// 0 to 1, for the bar.
    float Progress() const;
    /// Grants every reached reward below upTo not yet taken; none when there is none.
    Ref<ReceivedRewards> Collect(std::int32_t upTo);
    Ref<ReceivedRewards> CollectUnlocked() { return Collect(CalcUnlocked()); }
    /// The indices reached and not taken, now marked taken.
    std::vector<std::int32_t> DrainUncollected();

private:
    FrontierComponent& _frontier;

    std::int32_t UnlockLevel() const;
    std::int32_t StepLevels() const;
};

}
