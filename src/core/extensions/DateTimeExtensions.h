#pragma once

#include "engine/format/DateTime.h"

/// Dates and the 32-bit Unix seconds in which the game counts time.
namespace game::DateTimeExtensions {

extern const engine::DateTime kUnixEpoch;

/// Takes the clock reading as UTC whatever its kind; halves round to even. Throws beyond 32 bits.
int ToUnixTimestamp(engine::DateTime dt);
/// In UTC.
engine::DateTime ToDateTimeFromUnixTimestmap(int timestamp);
/// That many hours after the UTC midnight of the timestamp's day; the hour may be negative, or 24 and more.
int ToHourInDay(int timestamp, int hour);
/// Midnight of the first day of the next month, of unspecified kind.
engine::DateTime NextMonth(engine::DateTime time);

}
