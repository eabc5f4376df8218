/*
 * Shows or hides the friends badge by asking the profile's friends component; the badge itself
 * keeps no state.
 */
#include "meta/friends/screens/FriendsNotificationBudge.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/friends/FriendsComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(FriendsNotificationBudge, RefreshableUI) {
    FIELD(Notification);
}

void FriendsNotificationBudge::Refresh() {
    // The order of the checks matters: the profile is not touched until the game is inited and a
    // profile exists.
    Notification->SetActive(Game::Inited() && HasProfile() && Profile().Friends().NeedShowNotification());
}

}
