/*
 * Computes a timed refill from two clock readings, in 64-bit arithmetic so that large differences
 * and products do not overflow before the cap.
 */
#include "modes/virus_lab/world/VirusLabRegen.h"

#include <algorithm>

namespace game {

bool VirusLabRegen::Refresh(std::int32_t& count, std::int32_t& timestamp, std::int32_t max, std::int32_t interval,
                            std::int32_t now, std::int32_t perInterval) {
    if (interval < 1 || count >= max) {
        return false;
    }
    const std::int64_t elapsed = static_cast<std::int64_t>(now) - timestamp;
    if (elapsed <= 0) {
        return false;
    }
    const std::int64_t intervals = elapsed / interval;
    if (intervals < 1) {
        return false;
    }
    const std::int64_t refilled = static_cast<std::int64_t>(count) + intervals * perInterval;
    count = static_cast<std::int32_t>(std::min<std::int64_t>(refilled, max));
    // With count 3, max 10, interval 60, perInterval 2 and 150 seconds elapsed, two intervals give
    // 7 and the stamp moves by 120, keeping 30 seconds.
    timestamp = static_cast<std::int32_t>(timestamp + intervals * interval);
    return true;
}

}
