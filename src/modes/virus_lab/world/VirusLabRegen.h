#pragma once

#include <cstdint>

namespace game {

/// Refills a count by the whole intervals that have passed since its time stamp; the part of an interval left over
/// keeps counting towards the next refill. Times are whole seconds of the trusted clock.
class VirusLabRegen {
public:
    /// Adds perInterval a whole interval passed, up to max, and moves the time stamp on by those intervals. False, and
    /// nothing changes, for an interval below 1, a full count, a time stamp not in the past or less than one interval.
    static bool Refresh(std::int32_t& count, std::int32_t& timestamp, std::int32_t max, std::int32_t interval,
                        std::int32_t now, std::int32_t perInterval);
};

}
