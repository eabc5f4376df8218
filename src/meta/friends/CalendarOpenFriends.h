#pragma once

#include "meta/events/CalendarLaunch.h"

namespace game {

class FriendsListUI;

/// The event calendar's way into the friends race: the friends tab, and the friends list as a popup when one is
/// configured and the player has a friend to race with.
class CalendarOpenFriends final : public ICalendarOpen {
public:
    Handle<FriendsListUI> FriendsList;  ///< Optional: the tab already holds the list.

    void Open() override;
};

}
