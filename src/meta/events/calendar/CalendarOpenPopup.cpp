/*
 * Hands the popup set in Popup to UI::ShowPopup when the calendar calls Open().
 */
#include "meta/events/calendar/CalendarOpenPopup.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"

namespace game {

DESCRIBE(CalendarOpenPopup, ICalendarOpen) {
    FIELD(Popup);
}

void CalendarOpenPopup::Open() {
    UI::ShowPopup(Popup);
}

}
