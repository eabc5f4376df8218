#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeInfo.h"

#include <cstdint>

namespace game {

class IReward;

/// The progress toward the next shovel reward: shovels used against the target.
class IShovelRewardsProgress {
public:
    virtual ~IShovelRewardsProgress() = default;

    virtual Event<>& OnCurrentValueChanged() = 0;
    virtual std::int32_t GetCurrentValue() const = 0;
    virtual std::int32_t GetTargetValue() const = 0;
    /// None when no rewards are configured.
    virtual Ref<IReward> GetCurrentReward() const = 0;
};

}
