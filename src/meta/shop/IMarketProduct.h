#pragma once

#include "engine/object/Object.h"

#include <string>

namespace game {

class IPrice;
class IReward;
class ReceivedRewards;

/// One product of a market as the market screens show it.
class IMarketProduct : public virtual Object {
public:
    virtual Ref<IReward> GetReward() const = 0;
    virtual Ref<IPrice> GetPrice() const = 0;
    virtual bool HasDiscount() const = 0;
    /// Percent.
    virtual float GetDiscountAmount() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual std::string GetLockedDescription() const = 0;
    virtual bool IsSoldOut() const = 0;
    virtual std::string GetSoldOutDescription() const = 0;
    /// The received rewards; none when nothing was bought.
    virtual Ref<ReceivedRewards> Buy() = 0;
};

}
