#pragma once

#include "engine/scene/SceneObject.h"
#include "meta/events/CalendarLaunch.h"

namespace game {

class PvpUI;

/// The event calendar's way into the arena: the modes list, and the arena screen over it.
class CalendarOpenPvp final : public ICalendarOpen {
public:
    Handle<game::PvpUI> PvpUI;  ///< The arena screen.

    void Open() override;
};

}
