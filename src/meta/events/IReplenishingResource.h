#pragma once

#include "meta/events/IResource.h"

namespace game {

/// A stock that refills one unit per period up to a maximum.
class IReplenishingResource : public IResource {
public:
    virtual std::int32_t GetMaxAmount() const = 0;
    /// Seconds per refilled unit.
    virtual std::int32_t GetReplenishTime() const = 0;
    /// Whether the stock is below its maximum and so refills.
    virtual bool IsReplenishing() const = 0;
    virtual bool IsMaxAmount() const = 0;
    /// Seconds spent in the running refill period; 0 when not replenishing.
    virtual std::int32_t GetElapsedTime() const = 0;
    /// Seconds until the next unit; 0 when not replenishing.
    virtual std::int32_t GetRemainTime() const = 0;
    /// Seconds until the stock is full.
    virtual std::int32_t GetFullReplenishTime() const = 0;
};

}
