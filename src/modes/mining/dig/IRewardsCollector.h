#pragma once

#include "engine/object/Ref.h"
#include "engine/reflect/TypeInfo.h"

#include <cstdint>

namespace game {

class IReward;

/// Takes the reward of an item collected from a cell: the real field grants it, the animated one shows the grant.
class IRewardsCollector {
public:
    virtual ~IRewardsCollector() = default;

    virtual void CollectReward(std::int32_t x, std::int32_t y, const Ref<IReward>& reward) = 0;
};

}
