#pragma once

#include <span>

namespace game {

/// Hands out the ids of a configuration asset's entries.
struct AssetIdCounter {
    int NextId = 1;

    int Take();
    /// Moves past the ids that are in use; never backwards.
    void Sync(std::span<const int> usedIds);
};

}
