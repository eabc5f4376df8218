/*
 * Counts a stock in a record owned elsewhere and lets a timestamp in that record suspend spending.
 * Consume and CanConsume both ask IsInfinite before they look at the amount, and it compares the
 * timestamp with the clock passed to the constructor. Without a record the stock reads as 0 and
 * changes are ignored.
 */
#include "meta/events/CommonResource.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(CommonResourceData) {
    FIELD(InfinityTimestamp);
    FIELD(Amount);
}

CommonResource::CommonResource(CommonResourceData& data, IntGetter currentTimestamp)
    : _data(&data), _currentTimestampGetter(std::move(currentTimestamp)) {}

std::int32_t CommonResource::Now() const {
    return _currentTimestampGetter ? _currentTimestampGetter() : 0;
}

std::int32_t CommonResource::GetAmount() const {
    return _data ? _data->Amount : 0;
}

std::int32_t CommonResource::GetInfinityRemainTime() const {
    if (!_data) {
        return 0;
    }
    // Subtracted in 64 bits, so that timestamps far apart do not overflow; one in the past gives
    // 0.
    const std::int64_t remain = static_cast<std::int64_t>(_data->InfinityTimestamp) - Now();
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, remain));
}

bool CommonResource::IsInfinite() const {
    return GetInfinityRemainTime() > 0;
}

bool CommonResource::CanConsume(std::int32_t amount) const {
    return IsInfinite() || GetAmount() >= amount;
}

void CommonResource::Add(std::int32_t amount) {
    if (_data) {
        _data->Amount += amount;
    }
}

void CommonResource::AddInfinityTime(std::int32_t seconds) {
    if (!_data) {
        return;
    }
    // Time still running is extended, and expired time restarts from now: at 1000, adding 60 turns
    // 1300 into 1360 but 900 into 1060.
    if (GetInfinityRemainTime() < 1) {
        _data->InfinityTimestamp = Now() + seconds;
        return;
    }
    _data->InfinityTimestamp += seconds;
}

bool CommonResource::Consume(std::int32_t amount) {
    if (!_data) {
        return false;
    }
    if (IsInfinite()) {
        return true;
    }
    if (_data->Amount - amount < 0) {
        return false;
    }
    _data->Amount -= amount;
    return true;
}

}
