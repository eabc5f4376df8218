/*
 * Answers the badge condition from the current player's VIP component; without a player or a VIP
 * config it is not met.
 */
#include "meta/vip/VipNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/vip/VipComponent.h"

namespace game {

DESCRIBE(VipNotification, NotificationConditions::INotificationCondition) {}

bool VipNotification::IsMet() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile && profile->Vip().Config() && profile->Vip().ShowNotification();
}

}
