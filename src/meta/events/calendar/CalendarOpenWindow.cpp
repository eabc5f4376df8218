/*
 * Passes the configured window type to UI::OpenWindow when the calendar calls Open().
 */
#include "meta/events/calendar/CalendarOpenWindow.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"

namespace game {

DESCRIBE(CalendarOpenWindow, ICalendarOpen) {
    FIELD(Window);
}

void CalendarOpenWindow::Open() {
    UI::OpenWindow(Window);
}

}
