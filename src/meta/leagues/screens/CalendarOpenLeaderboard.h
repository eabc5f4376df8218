#pragma once

#include "engine/scene/SceneObject.h"
#include "meta/events/CalendarLaunch.h"
#include "meta/server_client/LeaderboardMessages.h"

namespace game {

class LeaderboardUI;

/// The event calendar's way to a league leaderboard of the player's, with scores in the short number form.
class CalendarOpenLeaderboard final : public ICalendarOpen {
public:
    LeaderboardType Leaderboard{};
    Handle<LeaderboardUI> Popup;

    void Open() override;
};

}
