#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <vector>

/// Truncation to a multiple, guarded division, tolerant comparison and curves over levels.
namespace game::MathUtils {

/// Cuts the value toward zero to a multiple of mod; a mod of 0 gives 0.
std::int64_t Round(std::int64_t value, std::int64_t mod);
std::int64_t Round(std::int64_t value, int mod);
int Round(int value, int mod);
std::int64_t Round(float value, int mod);

/// 0 for a divisor of 0.
constexpr float DivideOrZero(float value, float divisor) {
    return divisor != 0.0f ? value / divisor : 0.0f;
}

/// The share of a duration that has passed, in 0..1. What takes no time is complete.
constexpr float Progress(float elapsed, float duration) {
    return duration > 0.0f ? engine::Math::Clamp01(elapsed / duration) : 1.0f;
}

/// Equal to within one part in a million.
bool Approx(float a, float b);
/// In practice true for zero alone.
bool IsZero(float value);

/// Looks a value up on the polyline through (levels[i], values[i]), whose levels rise. The line is flat below its first
/// level and continues its last segment above the last one. Throws when a list is empty. The integer form truncates the
/// slope before it multiplies.
int Lerp(int level, const std::vector<int>& levels, const std::vector<int>& values);
float Lerp(int level, const std::vector<int>& levels, const std::vector<float>& values);
float Lerp(int level, const std::vector<float>& levels, const std::vector<float>& values);

}
