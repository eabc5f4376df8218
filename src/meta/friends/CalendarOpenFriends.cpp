/*
 * Opens the friends tab, then shows the friends list as a popup, but only when a list is set, a
 * profile is loaded and the server connection holds at least one accepted friend.
 */
#include "meta/friends/CalendarOpenFriends.h"

#include "engine/reflect/Describe.h"
#include "meta/friends/screens/FriendsListUI.h"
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
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (FriendsList && profile && !profile->Server().Friends().Accepted().empty()) {
        UI::ShowPopup(FriendsList);
    }
}

}
