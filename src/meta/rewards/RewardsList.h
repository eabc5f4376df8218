#pragma once

#include "meta/rewards/IReward.h"

#include <string_view>

namespace game {

/// A fixed list of rewards that a configuration holds: a level's rewards, a day's rewards, a rank's rewards.
class RewardsList final : public virtual Object {
public:
    RewardList Rewards;

    /// Each reward in order, replaced by its copies of one unit each.
    RewardList Split() const;
    /// The amounts add up to 0, as in an empty list.
    bool IsEmpty() const;
    /// From a spreadsheet cell: clears the list, which the sheets do not fill.
    void Load(std::string_view cell);
};

}
