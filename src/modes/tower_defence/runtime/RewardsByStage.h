#pragma once

#include "meta/rewards/IReward.h"

#include <string>
#include <vector>

namespace game {

/// The rewards of the stages up to a one-based stage number, from the stage after the previous entry's.
class RewardsByStage final : public virtual Object {
public:
    int Stage = 0;  ///< One-based number of the last stage covered.
    RewardList Rewards;

    /// The reward shown for the stage: the first, or none.
    Ref<IReward> GetVisualReward() const;
    /// "{0}До стадии {1}, Награда: {2}", for designers.
    std::string EditorLabel() const;
};

}
