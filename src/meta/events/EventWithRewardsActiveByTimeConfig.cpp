/*
 * Describes the rewards event's fields to reflection on top of its base configuration; the banner
 * and both popups may be absent.
 */
#include "meta/events/EventWithRewardsActiveByTimeConfig.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(EventWithRewardsActiveByTimeConfig, EventActiveByTimeConfig) {
    FIELD(AllRewardsBanner).Optional();
    FIELD(AllRewards);
    FIELD(AllRewardsPopup).Optional();
    FIELD(StartOfferPopup).Optional();
    FIELD(RewardIconsOnButtonCount);
    FIELD(RewardIconsOnButtonRotationTime);
}

}
