/*
 * Turns a power number into the short text shown to the player. Whole numbers below 10,000 are
 * written out, and larger ones go through the float overload.
 */
#include "battle/units/unit/HeorStatsStringExtensions.h"

#include "core/extensions/StringExtensions.h"

namespace game::HeorStatsStringExtensions {

std::string ToPowerString(int value, bool floor) {
    constexpr int overflowedBelow = -10'000'000;
    constexpr int shortenedFrom = 10'000;
    if (value < overflowedBelow) {
        return "2B";
    }
    // The cast picks the float overload; without it this call would recurse into itself without
    // end.
    return value < shortenedFrom ? std::to_string(value) : ToPowerString(static_cast<float>(value), floor);
}

std::string ToPowerString(float value, bool floor) {
    return StringExtensions::ToCurrenyString5Digits(value, floor);
}

}
