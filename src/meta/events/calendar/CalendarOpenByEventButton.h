#pragma once

#include "meta/events/CalendarLaunch.h"
#include "meta/events/buttons/EventActiveByTimeButton.h"

namespace game {

/// Opens an event from the calendar the way its main-menu button does.
class CalendarOpenByEventButton final : public ICalendarOpen {
public:
    Ref<EventActiveByTimeButton::IDelegate> Button;

    void Open() override;

private:
    DESCRIBED;
};

}
