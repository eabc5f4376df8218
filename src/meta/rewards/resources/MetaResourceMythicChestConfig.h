#pragma once

#include "meta/rewards/resources/MetaResourceConfig.h"

#include <vector>

namespace game {

class IReward;

/// A chest that the player opens by choosing one of its rewards.
class MetaResourceMythicChestConfig : public MetaResourceConfig {
public:
    std::vector<Ref<IReward>> Rewards;
};

}
