/*
 * Converts idle time into gold or blueprints by asking the current player's idle chest. Both
 * conversions scale the time by the chest's multiplier for that resource, round it to whole
 * seconds and raise the chest's answer to at least 1.
 */
#include "meta/rewards/resources/GoldIdleHoursToAmountConverter.h"

#include "engine/reflect/Describe.h"
#include "meta/modes/AfkChestComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(GoldIdleHoursToAmountConverter, IIdleHoursToAmountConverter) {}

DESCRIBE(BlueprintIdleHoursToAmountConverter, IIdleHoursToAmountConverter) {}

namespace {

/// Rounded to the nearest whole second, halves to even.
int WholeSeconds(float seconds) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(seconds));
}

// Null without a player or a chest configuration, so callers that pass this check may use Config()
// directly.
AfkChestComponent* CurrentChest() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile && profile->AfkChest().Config() ? &profile->AfkChest() : nullptr;
}

}

int GoldIdleHoursToAmountConverter::AmountFromSeconds(float seconds) {
    const AfkChestComponent* chest = CurrentChest();
    if (!chest) {
        return 1;
    }
    // The multiplier stretches the time, not the yield: 3600 seconds at 1.5 ask for the gold of
    // 5400 seconds.
    const int scaled = WholeSeconds(chest->Config()->GoldIdleHoursMultiplier * seconds);
    return std::max(chest->GoldForSeconds(scaled), 1);
}

int BlueprintIdleHoursToAmountConverter::AmountFromHours(float hours) {
    const AfkChestComponent* chest = CurrentChest();
    if (!chest) {
        return 1;
    }
    const int scaled = WholeSeconds(hours * 3600.0f * chest->Config()->BlueprintsIdleHoursMultiplier);
    return std::max(chest->BlueprintsForSeconds(scaled), 1);
}

}
