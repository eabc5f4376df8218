#include "meta/events/ReplenishingResource.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(ReplenishingResourceData) {
    FIELD(AmountAtTimestamp);
    FIELD(Timestamp);
    FIELD(InfinityTimestamp);
}

ReplenishingResource::ReplenishingResource(RecordGetter record, IntGetter maxAmount, IntGetter secondsPerUnit,
                                           IntGetter now)
    : _record(std::move(record)),
      _maxAmount(std::move(maxAmount)),
      _secondsPerUnit(std::move(secondsPerUnit)),
      _now(std::move(now)) {}

std::int32_t ReplenishingResource::GetMaxAmount() const {
    return _maxAmount ? _maxAmount() : 0;
}

std::int32_t ReplenishingResource::Period() const {
    return _secondsPerUnit ? _secondsPerUnit() : 0;
}

bool ReplenishingResource::IsInfinity() const {
    return _record && _now && _now() < _record().InfinityTimestamp;
}

std::int32_t ReplenishingResource::GetAmount() const {
    if (!_record) {
        return 0;
    }
    const ReplenishingResourceData& data = _record();
    const std::int32_t max = GetMaxAmount();
    const std::int32_t period = Period();
    if (data.Timestamp == 0 && period > 0) {
        return max;
    }
    if (data.AmountAtTimestamp >= max || period < 1) {
        return data.AmountAtTimestamp;
    }
    const std::int64_t elapsed = std::max<std::int64_t>(0, static_cast<std::int64_t>(_now()) - data.Timestamp);
    const std::int64_t amount = data.AmountAtTimestamp + elapsed / period;
    return static_cast<std::int32_t>(std::min<std::int64_t>(amount, max));
}

std::int32_t ReplenishingResource::GetRemainTime() const {
    if (!_record || !IsReplenishing()) {
        return 0;
    }
    const std::int32_t period = Period();
    if (period < 1) {
        return 0;
    }
    const std::int64_t elapsed = std::max<std::int64_t>(0, static_cast<std::int64_t>(_now()) - _record().Timestamp);
    return static_cast<std::int32_t>(period - elapsed % period);
}

bool ReplenishingResource::CanConsume(std::int32_t amount) const {
    return IsInfinity() || GetAmount() >= amount;
}

void ReplenishingResource::Actualize() {
    ReplenishingResourceData& data = _record();
    const std::int32_t now = _now();
    const std::int32_t amount = GetAmount();
    const std::int32_t period = Period();
    std::int32_t stamp = now;
    if (amount < GetMaxAmount() && period > 0 && data.Timestamp != 0) {
        const std::int64_t elapsed = std::max<std::int64_t>(0, static_cast<std::int64_t>(now) - data.Timestamp);
        stamp = static_cast<std::int32_t>(now - elapsed % period);
    }
    data.AmountAtTimestamp = amount;
    data.Timestamp = stamp;
}

bool ReplenishingResource::Consume(std::int32_t amount) {
    if (!_record) {
        return false;
    }
    if (IsInfinity()) {
        return true;
    }
    if (GetAmount() < amount) {
        return false;
    }
    const bool wasFull = !IsReplenishing();
    Actualize();
    ReplenishingResourceData& data = _record();
    data.AmountAtTimestamp -= amount;
    if (wasFull) {
        // A full resource starts its first period now.
        data.Timestamp = _now();
    }
    return true;
}

}
