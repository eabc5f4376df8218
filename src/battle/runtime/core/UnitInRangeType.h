/*
 * Combines the kinds of units for a range query as bits.
 */
#pragma once

namespace game {

/// Flags: which units a range query looks at.
enum class UnitInRangeType { None = 0, Enemy = 1, Ally = 2, Hero = 4, All = 7 };

constexpr UnitInRangeType operator|(UnitInRangeType a, UnitInRangeType b) {
    return static_cast<UnitInRangeType>(static_cast<int>(a) | static_cast<int>(b));
}

// One shared bit is enough: 5 (Enemy | Hero) matches Hero, and None matches nothing.
constexpr bool HasFlag(UnitInRangeType flags, UnitInRangeType flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

}
