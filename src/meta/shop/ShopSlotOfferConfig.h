#pragma once

#include "core/values/IValue.h"
#include "meta/shop/ShopItemConfig.h"

namespace game {

class IQuestCondition;

/// A rotating offer that runs alone in its slot and sells its rewards one at a time, each up to its limit in a run:
/// the pet and the triple offers.
class ShopSlotOfferConfig : public ShopItemConfig {
public:
    int32_t Limit = 1;               ///< Purchases of each reward per run.
    int32_t ActiveTime = 86400;      ///< Seconds.
    int32_t OfferLockTime = 0;       ///< Seconds after the run.
    Ref<IQuestCondition> Condition;  ///< Optional.
    Ref<IFloatValue> Weight = Constant(1.0f);

    /// The number of rewards to choose from.
    virtual int32_t RewardsCount() const = 0;
    /// The reward at an index, clamped to the list; none without rewards.
    virtual Ref<IReward> RewardAt(int32_t index) const = 0;
};

}
