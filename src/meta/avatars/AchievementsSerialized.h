#pragma once

#include <cstdint>
#include <vector>

namespace game {

/// The saved progress of a feature's achievements: those in progress with their values and required amounts, and
/// those reached and already seen.
struct AchievementsSerialized {
    std::vector<int32_t> Active;
    std::vector<float> Values;    ///< Parallel to Active.
    std::vector<float> Required;  ///< Parallel to Active.
    std::vector<int32_t> Collected;
};

}
