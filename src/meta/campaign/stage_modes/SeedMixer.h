#pragma once

#include <cstdint>

namespace game {

/// Spreads the seeds of the modes' seeded draws. Seeds that lie side by side (a station's row and column, a tower's
/// floor) would give the subtractive generator first draws that follow each other; mixed, they are unrelated. The
/// mix is part of what saved runs are rebuilt from: changing it changes every map, reward and arena.
class SeedMixer final {
public:
    /// A seed in [0, 2^31 - 1), the same for the same input everywhere.
    static int Mix(int seed);
};

}
