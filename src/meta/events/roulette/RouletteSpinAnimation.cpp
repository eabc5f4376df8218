/*
 * Computes where the highlight stands during its run, from a steady stretch followed by even
 * braking.
 */
#include "meta/events/roulette/RouletteSpinAnimation.h"

#include <algorithm>
#include <cmath>

namespace game {

float RouletteSpinAnimation::Distance(float speed, float spinTime, float stopTime) {
    const float braking = Braking(speed, stopTime);
    // Braking is negative: speed 10, spin 2 and stop 1 give 20 + 10 - 5 = 25.
    return speed * spinTime + speed * stopTime + braking * stopTime * stopTime / 2.0f;
}

std::int32_t RouletteSpinAnimation::RoundToEven(float value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

std::int32_t RouletteSpinAnimation::Wrap(std::int32_t position, std::int32_t count) {
    if (count <= 0) {
        return 0;
    }
    const std::int32_t index = position % count;
    // The remainder takes the sign of position, so -1 of 8 becomes 7.
    return index < 0 ? index + count : index;
}

float RouletteSpinAnimation::Position() const {
    // Clamping both phases holds the position at the end once the time is up.
    const float running = std::clamp(ElapsedTime, 0.0f, SpinTime);
    const float braking = std::clamp(ElapsedTime - SpinTime, 0.0f, StopTime);
    return StartIndex + Speed * running + Speed * braking + Acceleration * braking * braking / 2.0f;
}

}
