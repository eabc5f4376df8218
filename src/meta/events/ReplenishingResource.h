#pragma once

#include "meta/events/IReplenishingResource.h"

#include <cstdint>
#include <functional>

namespace game {

/// The saved state of a resource that refills over time: the amount at a moment, and the end of a period during
/// which spending costs nothing.
struct ReplenishingResourceData {
    std::int32_t Timestamp =
        0;  ///< Unix seconds at which AmountAtTimestamp was exact: the start of the running period.
    std::int32_t AmountAtTimestamp = 0;
    std::int32_t InfinityTimestamp = 0;  ///< Unix seconds until which consuming spends nothing.
};

/// A resource that refills one unit per period up to a maximum, over a saved record. Nothing ticks: the amount is
/// worked out from the record and the clock whenever it is asked for, so the stock refills while the game is closed.
/// The getters are read at every call, so a changed maximum or period applies at once. The record outlives this
/// object; neither owns the other.
class ReplenishingResource final : public IReplenishingResource {
public:
    using IntGetter = std::function<std::int32_t()>;
    using RecordGetter = std::function<ReplenishingResourceData&()>;

    ReplenishingResource() = default;
    ReplenishingResource(RecordGetter record, IntGetter maxAmount, IntGetter secondsPerUnit, IntGetter now);

    std::int32_t GetMaxAmount() const override;
    std::int32_t GetReplenishTime() const override;
    bool IsReplenishing() const override;
    bool IsMaxAmount() const override;
    std::int32_t GetElapsedTime() const override;
    std::int32_t GetRemainTime() const override;
    std::int32_t GetFullReplenishTime() const override;
    /// The stored amount plus the whole periods since it was stored, capped at the maximum; an amount above the
    /// maximum is kept as it is. A clock that stands so far back that the amount would be negative empties the
    /// record from now on.
    std::int32_t GetAmount() const override;
    bool IsInfinite() const override;
    std::int32_t GetInfinityRemainTime() const override;
    bool CanConsume(std::int32_t amount) const override;
    /// Folds the refilled units into the record, then adds; the result may pass the maximum.
    void Add(std::int32_t amount) override;
    void AddInfinityTime(std::int32_t seconds) override;
    /// The running refill period goes on; a full stock starts its first period now.
    bool Consume(std::int32_t amount) override;

    /// Fills the stock to its maximum; a stock above it is lowered to it.
    void ResetToMaxAmount();
    /// Folds the whole periods since the timestamp into the stored amount, keeping the running period's progress.
    void Sync();
    std::int32_t GetCurrentTimestamp() const;
    /// The owner's record as it stands now; none before the resource was given one.
    ReplenishingResourceData* Data() const;

private:
    RecordGetter _dataGetter;
    IntGetter _maxAmountGetter;
    IntGetter _replenishTimeGetter;
    IntGetter _currentTimestampGetter;

    /// Seconds since the record's timestamp.
    std::int64_t SinceTimestamp() const;
};

}
