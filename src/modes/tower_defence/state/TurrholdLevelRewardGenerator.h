#pragma once

#include "meta/rewards/IReward.h"

namespace game {

/// Yields the stage reward of the tower-defence event's current stage, wherever a configuration expects a reward
/// generator; the default reward when the stage has none.
class TurrholdLevelRewardGenerator final : public IRewardGenerator {
public:
    Ref<IReward> DefaultReward;

    Ref<IReward> GetReward(PlayerProfile& profile) override;
};

}
