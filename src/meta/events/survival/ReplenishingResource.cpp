/*
 * Works out refills on demand from the saved timestamp, with no timer running. Count, CanConsume,
 * Consume and GetRemainTime bring the record up to date first. The record is held by reference, so
 * it must outlive this object.
 */
#include "meta/events/survival/ReplenishingResource.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(ReplenishingResourceData) {
    FIELD(Count);
    FIELD(LastTimestamp);
}

ReplenishingResource::ReplenishingResource(ReplenishingResourceData& data, std::int32_t max,
                                           std::int32_t secondsPerUnit, Clock clock)
    : _data(data), _max(max), _secondsPerUnit(secondsPerUnit), _clock(std::move(clock)) {}

void ReplenishingResource::Refill() {
    const std::int32_t now = _clock();
    if (_data.Count < 0) {
        // A fresh record is full when the resource refills at all.
        _data.Count = _secondsPerUnit > 0 ? _max : 0;
        _data.LastTimestamp = now;
    }
    if (_data.Count >= _max || _secondsPerUnit <= 0) {
        // Moving the timestamp along while full is what keeps idle time from being banked.
        _data.LastTimestamp = now;
        return;
    }
    const std::int32_t elapsed = std::max(0, now - _data.LastTimestamp);
    const std::int32_t units = elapsed / _secondsPerUnit;
    if (units < 1) {
        return;
    }
    _data.Count = std::min(_max, _data.Count + units);
    // Part of an interval is kept: at 60 seconds per unit, 150 elapsed give 2 units and move the
    // timestamp by 120, leaving 30 towards the next.
    _data.LastTimestamp = _data.Count >= _max ? now : _data.LastTimestamp + units * _secondsPerUnit;
}

std::int32_t ReplenishingResource::Count() {
    Refill();
    return _data.Count;
}

bool ReplenishingResource::CanConsume(std::int32_t amount) {
    // Zero and negative amounts are refused, so Consume cannot add units.
    return amount > 0 && Count() >= amount;
}

bool ReplenishingResource::Consume(std::int32_t amount) {
    if (!CanConsume(amount)) {
        return false;
    }
    if (_data.Count >= _max) {
        // The unit that refills first starts filling now.
        _data.LastTimestamp = _clock();
    }
    _data.Count -= amount;
    return true;
}

std::int32_t ReplenishingResource::GetRemainTime() {
    Refill();
    if (_data.Count >= _max || _secondsPerUnit <= 0) {
        return 0;
    }
    return std::max(0, _data.LastTimestamp + _secondsPerUnit - _clock());
}

}
