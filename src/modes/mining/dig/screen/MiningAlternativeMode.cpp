/*
 * Answers the modes list from the current profile's mine: which feature gates it and whether to
 * show its badge.
 */
#include "modes/mining/dig/screen/MiningAlternativeMode.h"

#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/mining/dig/MiningComponent.h"

namespace game {

DESCRIBE(MiningAlternativeMode, IAlternativeModeInfo) {}

const FeatureConfig* MiningAlternativeMode::Feature() const {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    // Null when there is no profile or the mine has no config.
    return profile && profile->Mining().Config() ? profile->Mining().Config()->Feature.Get() : nullptr;
}

bool MiningAlternativeMode::NeedShowNotification(bool byAds) const {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    // The config is tested first, so without one the component is not asked and the answer is
    // false.
    return profile && profile->Mining().Config() && profile->Mining().NeedShowNotification(byAds);
}

}
