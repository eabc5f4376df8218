#pragma once

#include <string>

/// A hero's power as the player reads it: "9999", "12.35K". With floor it never reads above its value.
namespace game::HeorStatsStringExtensions {

/// A sum that has overflowed reads "2B".
std::string ToPowerString(int value, bool floor = false);
std::string ToPowerString(float value, bool floor = false);

}
