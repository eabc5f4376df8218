#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/rewards/IReward.h"

#include <vector>

namespace game {

/// A screen that plays the opening of a chest reward and shows what it produced.
class OpenChestUIBase : public BehaviourWithPlayerProfile {
public:
    /// Called right after the screen was opened as a popup, with the chest and the rewards it produced.
    virtual void Init(const Ref<IChestReward>& chest, const RewardList& rewards, Callback onClose,
                      bool showAsLevelReward) = 0;
};

}
