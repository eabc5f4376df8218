#include "meta/menu/players/PlayerProfileNotificationUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(PlayerProfileNotificationUI, RefreshableUI) {
    FIELD(Notification);
}

void PlayerProfileNotificationUI::Refresh() {
    const bool newAvatar = Profile().Avatar().IsNeedShowNotification();
    // TODO(feature): also when the statistics rank or a statistic can be upgraded.
    Notification->SetActive(newAvatar);
}

}
