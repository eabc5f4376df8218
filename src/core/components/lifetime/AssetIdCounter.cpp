/*
 * Gives out rising ids, and lets Sync skip those already taken.
 */
#include "core/components/lifetime/AssetIdCounter.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(AssetIdCounter) {
    FIELD(NextId);
}

int AssetIdCounter::Take() {
    return NextId++;
}

void AssetIdCounter::Sync(std::span<const int> usedIds) {
    const int largest = usedIds.empty() ? 0 : std::ranges::max(usedIds);
    // With NextId 3, used ids {2, 7} give 8, while {1} or none leave 3.
    NextId = std::max(NextId, largest + 1);
}

}
