#pragma once

#include "engine/scene/SceneObject.h"
#include "meta/events/CalendarLaunch.h"

namespace game {

/// Opens the modes list and the arena's screen over it.
class CalendarOpenPvp final : public ICalendarOpen {
public:
    Handle<SceneObject> PvpUI;

    void Open() override;

private:
    DESCRIBED;
};

}
