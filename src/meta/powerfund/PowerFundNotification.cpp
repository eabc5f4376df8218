/*
 * Answers whether the tab's badge is due by asking the current player's fund, and says no without
 * a profile or a fund config.
 */
#include "meta/powerfund/PowerFundNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/powerfund/PowerFundComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(PowerFundNotification, NotificationConditions::INotificationCondition) {}

bool PowerFundNotification::IsMet() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile && profile->PowerFund().Config() && profile->PowerFund().ShowNotification();
}

}
