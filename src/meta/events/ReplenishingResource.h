#pragma once

#include "engine/reflect/TypeInfo.h"

#include <cstdint>
#include <functional>

namespace game {

/// The saved state of a resource that refills over time: the amount at a moment, and the end of a period during
/// which spending costs nothing.
struct ReplenishingResourceData {
    std::int32_t AmountAtTimestamp = 0;
    std::int32_t Timestamp = 0;          ///< Unix seconds; 0 for a record that was never written: it counts as full.
    std::int32_t InfinityTimestamp = 0;  ///< Unix seconds until which consuming spends nothing.
};

/// A resource that refills one unit per period up to a maximum, over a saved record. The getters are read at every
/// call, so a changed configuration applies at once. The record outlives this object; neither owns the other.
class ReplenishingResource {
public:
    using IntGetter = std::function<std::int32_t()>;
    using RecordGetter = std::function<ReplenishingResourceData&()>;

    ReplenishingResource() = default;
    ReplenishingResource(RecordGetter record, IntGetter maxAmount, IntGetter secondsPerUnit, IntGetter now);

    /// The stored amount plus the whole periods since it was stored, capped at the maximum; an amount above the
    /// maximum is kept as it is.
    std::int32_t GetAmount() const;
    std::int32_t GetMaxAmount() const;
    bool IsReplenishing() const { return GetAmount() < GetMaxAmount(); }
    /// Seconds to the next unit while replenishing, else 0.
    std::int32_t GetRemainTime() const;
    bool CanConsume(std::int32_t amount) const;
    /// False, and nothing changes, when the amount is short; an infinity period spends nothing.
    bool Consume(std::int32_t amount);

private:
    RecordGetter _record;
    IntGetter _maxAmount;
    IntGetter _secondsPerUnit;
    IntGetter _now;

    bool IsInfinity() const;
    std::int32_t Period() const;
    /// Moves the record to now: the refilled units are added, the elapsed part of the running period kept.
    void Actualize();
};

}
