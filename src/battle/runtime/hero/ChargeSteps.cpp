/*
 * Turns a collected count into a clamped share, and rejects unusable lists of amounts.
 */
#include "battle/runtime/hero/ChargeSteps.h"

#include "engine/math/Math.h"
#include "engine/object/Error.h"

#include <algorithm>

namespace game::ChargeSteps {

float Progress(int collected, int needed) {
    return needed > 0 ? Math::Clamp01(static_cast<float>(collected) / static_cast<float>(needed)) : 0.0f;
}

void Check(const std::vector<int>& itemsToCollect) {
    // The empty test must come first, as std::ranges::min is undefined for an empty range.
    if (itemsToCollect.empty() || std::ranges::min(itemsToCollect) <= 0) {
        Throw("ItemsToCollect needs at least one entry, and each must be above 0");
    }
}

}
