#pragma once

#include "engine/scene/SceneObject.h"
#include "meta/events/CalendarLaunch.h"

namespace game {

/// Opens the friends tab and, for a player with friends, the friends' list over it.
class CalendarOpenFriends final : public ICalendarOpen {
public:
    Handle<SceneObject> FriendsList;

    void Open() override;

private:
    DESCRIBED;

    bool HasFriends() const;
};

}
