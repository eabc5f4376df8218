/*
 * Works out a refilling stock from a saved amount, its timestamp and the clock. Reads derive the
 * amount and the progress of the running period on demand. Changes first call Sync, which moves
 * the refilled units into the record, and then edit the stored amount. An infinity period lives in
 * its own timestamp and makes consuming free without stopping the refill.
 */
#include "meta/events/ReplenishingResource.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(ReplenishingResourceData) {
    FIELD(Timestamp);
    FIELD(AmountAtTimestamp);
    FIELD(InfinityTimestamp);
}

ReplenishingResource::ReplenishingResource(RecordGetter record, IntGetter maxAmount, IntGetter secondsPerUnit,
                                           IntGetter now)
    : _dataGetter(std::move(record)),
      _maxAmountGetter(std::move(maxAmount)),
      _replenishTimeGetter(std::move(secondsPerUnit)),
      _currentTimestampGetter(std::move(now)) {}

ReplenishingResourceData* ReplenishingResource::Data() const {
    // The getter is called afresh each time, so the reference is never kept between calls; a
    // default-built resource has no getter and gives null.
    return _dataGetter ? &_dataGetter() : nullptr;
}

std::int32_t ReplenishingResource::GetMaxAmount() const {
    return _maxAmountGetter ? _maxAmountGetter() : 0;
}

std::int32_t ReplenishingResource::GetReplenishTime() const {
    return _replenishTimeGetter ? _replenishTimeGetter() : 0;
}

std::int32_t ReplenishingResource::GetCurrentTimestamp() const {
    return _currentTimestampGetter ? _currentTimestampGetter() : 0;
}

std::int64_t ReplenishingResource::SinceTimestamp() const {
    // Widened to 64 bits before subtracting, so distant timestamps cannot overflow. Callers must
    // have checked Data() first.
    return static_cast<std::int64_t>(GetCurrentTimestamp()) - Data()->Timestamp;
}

std::int32_t ReplenishingResource::GetAmount() const {
    ReplenishingResourceData* data = Data();
    if (!data) {
        return 0;
    }
    const std::int32_t max = GetMaxAmount();
    // A stock above the maximum neither refills nor gets cut by the cap below.
    if (data->AmountAtTimestamp > max) {
        return data->AmountAtTimestamp;
    }
    // With a period of 600, 2 units stored at 1000 and a maximum of 5, the clock at 2500 gives 2 +
    // 1500 / 600 = 4. A zero period means no refill.
    const std::int32_t period = GetReplenishTime();
    // Division truncates toward zero, so a clock slightly behind the timestamp loses no unit.
    const std::int64_t refilled = period == 0 ? 0 : SinceTimestamp() / period;
    const std::int64_t amount = data->AmountAtTimestamp + refilled;
    // This read can write: with 2 stored and the clock 1800 seconds behind, 2 - 3 is negative, so
    // the record restarts empty at the present clock.
    if (amount < 0) {
        data->Timestamp = GetCurrentTimestamp();
        data->AmountAtTimestamp = 0;
        return 0;
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(amount, max));
}

bool ReplenishingResource::IsReplenishing() const {
    return GetAmount() < GetMaxAmount();
}

bool ReplenishingResource::IsMaxAmount() const {
    return !IsReplenishing();
}

std::int32_t ReplenishingResource::GetElapsedTime() const {
    if (!Data() || !IsReplenishing()) {
        return 0;
    }
    const std::int32_t period = GetReplenishTime();
    const std::int64_t since = SinceTimestamp();
    // The remainder is the progress into the running period: 1500 seconds at 600 per unit leave
    // 300.
    return static_cast<std::int32_t>(period == 0 ? since : since % period);
}

std::int32_t ReplenishingResource::GetRemainTime() const {
    if (!Data() || !IsReplenishing()) {
        return 0;
    }
    return GetReplenishTime() - GetElapsedTime();
}

std::int32_t ReplenishingResource::GetFullReplenishTime() const {
    const std::int32_t missing = GetMaxAmount() - GetAmount();
    if (missing < 1) {
        return 0;
    }
    // The running period is already partly served: 3 missing units at 600 seconds with 300 elapsed
    // take 1500.
    return missing * GetReplenishTime() - GetElapsedTime();
}

std::int32_t ReplenishingResource::GetInfinityRemainTime() const {
    ReplenishingResourceData* data = Data();
    if (!data) {
        return 0;
    }
    const std::int64_t remain = static_cast<std::int64_t>(data->InfinityTimestamp) - GetCurrentTimestamp();
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, remain));
}

bool ReplenishingResource::IsInfinite() const {
    return GetInfinityRemainTime() > 0;
}

void ReplenishingResource::AddInfinityTime(std::int32_t seconds) {
    ReplenishingResourceData* data = Data();
    if (!data) {
        return;
    }
    // An expired end lies in the past, so a new period counts from now; a running one is extended
    // from its own end.
    if (GetInfinityRemainTime() < 1) {
        data->InfinityTimestamp = GetCurrentTimestamp() + seconds;
        return;
    }
    data->InfinityTimestamp += seconds;
}

bool ReplenishingResource::CanConsume(std::int32_t amount) const {
    return IsInfinite() || GetAmount() >= amount;
}

void ReplenishingResource::Sync() {
    ReplenishingResourceData* data = Data();
    if (!data) {
        return;
    }
    // Both values are read before either field is written, as both derive from the record. In the
    // example of 2 units stored at 1000, the clock at 2500 stores 4 with timestamp 2200, which
    // keeps the 300 seconds of progress. A full stock has no progress, so its timestamp becomes
    // now.
    const std::int32_t elapsed = GetElapsedTime();
    const std::int32_t amount = GetAmount();
    data->AmountAtTimestamp = amount;
    data->Timestamp = GetCurrentTimestamp() - elapsed;
}

void ReplenishingResource::Add(std::int32_t amount) {
    if (!Data()) {
        return;
    }
    // Without folding first, the added units could lift the stored amount past the maximum and the
    // units refilled so far would be lost.
    Sync();
    Data()->AmountAtTimestamp += amount;
}

bool ReplenishingResource::Consume(std::int32_t amount) {
    if (!Data()) {
        return false;
    }
    Sync();
    // Checked before the stock, so even an amount larger than the stock succeeds and takes
    // nothing.
    if (IsInfinite()) {
        return true;
    }
    // Taken before the amount drops: a full stock reports 0 here, so its first refill period
    // starts now.
    const std::int32_t elapsed = GetElapsedTime();
    const std::int32_t left = GetAmount() - amount;
    if (left < 0) {
        return false;
    }
    ReplenishingResourceData& data = *Data();
    data.AmountAtTimestamp = left;
    if (left < GetMaxAmount()) {
        data.Timestamp = GetCurrentTimestamp() - elapsed;
    }
    return true;
}

void ReplenishingResource::ResetToMaxAmount() {
    if (!Data()) {
        return;
    }
    Sync();
    Data()->AmountAtTimestamp = GetMaxAmount();
}

}
