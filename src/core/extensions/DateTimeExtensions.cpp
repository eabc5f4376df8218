/*
 * Converts dates to and from Unix seconds, and finds hours of a day and starts of months.
 */
#include "core/extensions/DateTimeExtensions.h"

#include "engine/math/Math.h"

#include <stdexcept>
#include <utility>

namespace game::DateTimeExtensions {

using namespace engine;

// The conversions call UnixEpoch themselves, so they do not depend on when this constant is
// initialised.
const DateTime kUnixEpoch = DateTime::UnixEpoch();

int ToUnixTimestamp(DateTime dt) {
    // 2.5 seconds gives 2, and 3.5 gives 4.
    const std::int64_t seconds = Math::ToInt64(Math::RoundToEven((dt - DateTime::UnixEpoch()).TotalSeconds()));
    if (!std::in_range<int>(seconds)) {
        throw std::overflow_error("The date does not fit a 32-bit timestamp");
    }
    return static_cast<int>(seconds);
}

DateTime ToDateTimeFromUnixTimestmap(int timestamp) {
    return DateTime::UnixEpoch() + TimeSpan(timestamp * TimeSpan::TicksPerSecond);
}

int ToHourInDay(int timestamp, int hour) {
    return ToUnixTimestamp(ToDateTimeFromUnixTimestmap(timestamp).Date()) + hour * 3600;
}

DateTime NextMonth(DateTime time) {
    // 31 January gives 1 February, and a December date gives 1 January of the next year.
    return DateTime(time.Year(), time.Month(), 1).AddMonths(1);
}

}
