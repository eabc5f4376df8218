#pragma once

#include "engine/object/Ref.h"
#include "engine/reflect/TypeInfo.h"

#include <cstdint>

namespace game {

class IReward;

/// The progress toward the next level reward, as the level line shows it.
class ILevelRewardsProgress {
public:
    virtual ~ILevelRewardsProgress() = default;

    /// The level at which the next reward is due.
    virtual std::int32_t GetTargetValue() const = 0;
    /// None when no rewards are configured.
    virtual Ref<IReward> GetCurrentReward() const = 0;
};

}
