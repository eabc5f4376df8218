#pragma once

#include "meta/events/CalendarLaunch.h"
#include "meta/menu/OpenWindowType.h"

namespace game {

/// Opens one of the menu's windows from the calendar.
class CalendarOpenWindow final : public ICalendarOpen {
public:
    OpenWindowType Window = OpenWindowType::None;

    void Open() override;

private:
    DESCRIBED;
};

}
