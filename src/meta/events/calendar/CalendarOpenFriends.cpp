/*
 * Opens the friends screen first and then, if a list is set and the player has accepted friends,
 * shows that list as a popup.
 */
#include "meta/events/calendar/CalendarOpenFriends.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/FriendsRequests.h"

namespace game {

DESCRIBE(CalendarOpenFriends, ICalendarOpen) {
    FIELD(FriendsList).Optional();
}

void CalendarOpenFriends::Open() {
    UI::OpenFriends();
    if (FriendsList && HasFriends()) {
        UI::ShowPopup(FriendsList);
    }
}

// The first server connection decides the answer; without a profile or a connection the player
// counts as having no friends.
bool CalendarOpenFriends::HasFriends() const {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return false;
    }
    for (ServerConnection* server : profile->GetComponents<ServerConnection>()) {
        return !server->Friends().Accepted().empty();
    }
    return false;
}

}
