/*
 * Shows the badge object while the avatar has something to announce or the statistics allow a rank
 * or statistics upgrade, and hides it otherwise, working this out anew on each Refresh.
 */
#include "meta/menu/players/PlayerProfileNotificationUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/statistics/StatisticsComponent.h"

namespace game {

DESCRIBE(PlayerProfileNotificationUI, RefreshableUI) {
    FIELD(Notification);
}

void PlayerProfileNotificationUI::Refresh() {
    const StatisticsComponent& statistics = Profile().Statistics();
    const bool show =
        Profile().Avatar().IsNeedShowNotification() || statistics.CanUpgradeRank() || statistics.CanUpgradeStatistics();
    Notification->SetActive(show);
}

}
