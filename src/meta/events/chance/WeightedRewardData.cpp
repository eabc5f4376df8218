/*
 * Describes a draw entry, with each field optional, and makes filled copies that keep the entry's
 * weight and limit.
 */
#include "meta/events/chance/WeightedRewardData.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(WeightedRewardData) {
    FIELD(Reward).Optional();
    FIELD(Weight).Optional();
    FIELD(Limit).Optional();
}

WeightedRewardData WeightedRewardData::WithReward(const Ref<IReward>& reward) const {
    WeightedRewardData copy = *this;
    copy.Reward = reward;
    return copy;
}

}
