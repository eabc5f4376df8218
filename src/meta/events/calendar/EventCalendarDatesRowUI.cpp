/*
 * Fills the calendar's head from the window: it marks today's column, then writes a localised
 * weekday and a date for each day. The text lists are matched to columns by index, and a list that
 * is too short or has an empty slot leaves that column without its text.
 */
#include "meta/events/calendar/EventCalendarDatesRowUI.h"

#include "engine/reflect/Describe.h"
#include "meta/events/calendar/EventCalendarWindow.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"

#include <array>
#include <string>

namespace game {

DESCRIBE(EventCalendarDatesRowUI, Component) {
    FIELD(DayTexts);
    FIELD(DateTexts);
    FIELD(TodayHighlights);
}

namespace {

/// The key of a weekday's short name.
std::string DayKey(engine::DayOfWeek day) {
    // The order must match the numeric values of DayOfWeek, which start at Sunday = 0; Monday
    // gives "event_calendar_ui.day_mon".
    static constexpr std::array<const char*, 7> Names = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    return std::string("event_calendar_ui.day_") + Names[static_cast<std::size_t>(day)];
}

}

void EventCalendarDatesRowUI::SetTo(const EventCalendarWindow& window) {
    window.ApplyTodayHighlight(TodayHighlights);
    for (std::int32_t column = 0; column < window.Days; ++column) {
        const engine::DateTime date = window.ColumnDate(column);
        if (column < static_cast<std::int32_t>(DayTexts.size()) && DayTexts[column]) {
            DayTexts[column]->SetText(Localization::Get(DayKey(date.DayOfWeek())));
        }
        if (column < static_cast<std::int32_t>(DateTexts.size()) && DateTexts[column]) {
            // The invariant culture keeps the digits and the dot the same in every language: 5
            // March is "05.03".
            DateTexts[column]->SetText(date.ToString("dd.MM", engine::Culture::Invariant));
        }
    }
}

}
