/*
 * Cuts numbers down to multiples, compares floats and interpolates in tables of levels and values.
 * The Lerp functions let FindSegmentEnd choose a segment and then follow its slope from the left
 * end. Levels must ascend; below the first level its value holds, and beyond the last the final
 * slope goes on.
 */
#include "core/math/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace game::MathUtils {
namespace {

/// Division that gives 0 for a divisor of 0 and wraps where the processor would trap.
template <class T>
T Quotient(T value, T divisor) {
    if (divisor == 0) {
        return 0;
    }
    return divisor == -1 ? -value : value / divisor;
}

/// The index of the right end of the segment that serves the level; none where the first value holds.
template <class Level>
std::optional<std::size_t> FindSegmentEnd(Level level, const std::vector<Level>& levels, std::size_t valueCount) {
    // Surplus entries in the longer list are ignored.
    const std::size_t count = std::min(levels.size(), valueCount);
    if (count < 1) {
        throw std::out_of_range("Lerp empty levels or values");
    }
    if (count == 1 || levels[0] >= level) {
        return std::nullopt;
    }
    // With levels 1, 5, 10, level 5 gives index 2, so it starts the segment from 5 to 10. Level 12
    // falls through to the same index.
    for (std::size_t i = 1; i + 1 < count; ++i) {
        if (levels[i] > level) {
            return i;
        }
    }
    return count - 1;
}

template <class Level>
float LerpFloats(Level level, const std::vector<Level>& levels, const std::vector<float>& values) {
    const auto right = FindSegmentEnd(level, levels, values.size());
    if (!right) {
        return values[0];
    }
    const std::size_t left = *right - 1;
    const float slope = (values[*right] - values[left]) / static_cast<float>(levels[*right] - levels[left]);
    return values[left] + slope * static_cast<float>(level - levels[left]);
}

}

// Cuts toward zero: with mod 5, 17 gives 15 and -17 gives -15.
std::int64_t Round(std::int64_t value, std::int64_t mod) {
    return Quotient(value, mod) * mod;
}

std::int64_t Round(std::int64_t value, int mod) {
    return Round(value, std::int64_t{mod});
}

int Round(int value, int mod) {
    return Quotient(value, mod) * mod;
}

std::int64_t Round(float value, int mod) {
    if (mod == 0) {
        return 0;
    }
    const float quotient = value / static_cast<float>(mod);
    // Casting a float outside the 64-bit range is undefined, so this is checked first; NaN fails
    // the check too.
    const bool fits = std::abs(quotient) < 0x1p63f;
    return (fits ? static_cast<std::int64_t>(quotient) : std::numeric_limits<std::int64_t>::min()) * mod;
}

bool Approx(float a, float b) {
    // The tolerance is a millionth of the larger magnitude, so 1000 and 1000.0005 match. This
    // floor lets 0 equal 0 under the strict comparison.
    constexpr float smallest = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(0.000001f * std::max(std::abs(a), std::abs(b)), smallest);
}

bool IsZero(float value) {
    return Approx(value, 0);
}

int Lerp(int level, const std::vector<int>& levels, const std::vector<int>& values) {
    const auto right = FindSegmentEnd(level, levels, values.size());
    if (!right) {
        return values[0];
    }
    const std::size_t left = *right - 1;
    // The slope is a whole number, cut before it is multiplied: levels 0 and 10 with values 0 and
    // 25 give slope 2, so level 4 yields 8. Equal levels give slope 0.
    const int slope = Quotient(values[*right] - values[left], levels[*right] - levels[left]);
    return values[left] + slope * (level - levels[left]);
}

float Lerp(int level, const std::vector<int>& levels, const std::vector<float>& values) {
    return LerpFloats(level, levels, values);
}

float Lerp(int level, const std::vector<float>& levels, const std::vector<float>& values) {
    // As a float the level is exact up to 16777216; larger ones may be rounded.
    return LerpFloats(static_cast<float>(level), levels, values);
}

}
