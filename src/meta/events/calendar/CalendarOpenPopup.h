#pragma once

#include "engine/scene/SceneObject.h"
#include "meta/events/CalendarLaunch.h"

namespace game {

/// Shows a popup from the calendar.
class CalendarOpenPopup final : public ICalendarOpen {
public:
    Handle<SceneObject> Popup;

    void Open() override;

private:
    DESCRIBED;
};

}
