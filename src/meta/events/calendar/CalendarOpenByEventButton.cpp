/*
 * Forwards to the static EventActiveByTimeButton::Open with the stored delegate, so no button
 * instance is needed.
 */
#include "meta/events/calendar/CalendarOpenByEventButton.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(CalendarOpenByEventButton, ICalendarOpen) {
    FIELD(Button);
}

void CalendarOpenByEventButton::Open() {
    EventActiveByTimeButton::Open(Button);
}

}
