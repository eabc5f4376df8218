#pragma once

#include "meta/rewards/IReward.h"

namespace game {

/// A slot of a game of chance that holds one reward, or none while it waits to be filled for the day. Slot is the
/// implementing type itself, so that a filled copy keeps every other field of its slot.
template <class Slot>
class IRewardSlot {
public:
    virtual ~IRewardSlot() = default;

    /// The slot's reward; none for an empty slot.
    virtual Ref<IReward> GetReward() const = 0;
    /// A new slot with that reward and this slot's other fields; this slot stays as it is.
    virtual Slot WithReward(const Ref<IReward>& reward) const = 0;
};

}
