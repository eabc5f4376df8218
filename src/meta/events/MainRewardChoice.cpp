/*
 * Reads, changes and presets an index into a reward list without keeping state of its own; the
 * caller holds the index.
 */
#include "meta/events/MainRewardChoice.h"

#include "core/extensions/CollectionExtensions.h"

#include <cstdlib>

namespace game {

Ref<IReward> MainRewardChoice::Get(const RewardList& list, std::int32_t index) {
    return CollectionExtensions::GetClamp(list, index);
}

void MainRewardChoice::Select(const RewardList& list, std::int32_t candidate, std::int32_t& index) {
    if (candidate >= 0 && candidate < static_cast<std::int32_t>(list.size())) {
        index = candidate;
    }
}

std::int32_t MainRewardChoice::ForLaunch(std::int32_t activatedNum, const RewardList& list) {
    const auto count = static_cast<std::int32_t>(list.size());
    // Launch 7 with 3 rewards presets index 1; the count check avoids a modulo by zero.
    return count > 0 ? std::abs(activatedNum) % count : 0;
}

}
