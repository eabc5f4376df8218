#pragma once

#include <limits>

namespace game {

/// How good a place to send the hero is: lower tier first (reachable on foot), then weaker enemy, then nearer.
struct VirusLabFocusRank {
    int Tier = std::numeric_limits<int>::max();
    float Health = std::numeric_limits<float>::max();
    float Distance = std::numeric_limits<float>::max();  ///< Squared.

    static constexpr VirusLabFocusRank None() { return {}; }

    /// Equal ranks are not better.
    bool IsBetterThan(const VirusLabFocusRank& other) const;
};

}
