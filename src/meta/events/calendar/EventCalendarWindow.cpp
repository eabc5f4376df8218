/*
 * Holds the calendar's range of days and converts between times, columns and screen fractions.
 * From and To are on the same scale as the launch times, while LocalDayStart stays on the local
 * one: UtcOffset is added to get from local to launch time and subtracted to get back. The range
 * includes From and excludes To.
 */
#include "meta/events/calendar/EventCalendarWindow.h"

#include "meta/events/EventLaunchEnumerator.h"
#include "meta/profile/TimeComponent.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr std::int32_t DaySeconds = 86400;

engine::DateTime FromUnixSeconds(std::int64_t seconds) {
    return engine::DateTime::UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

}

// Example: a local day start of 950400, an offset of -10800, 2 days before and 7 in all give From
// = 766800 and To = 1371600, exactly 604800 apart.
EventCalendarWindow::EventCalendarWindow(std::int32_t localDayStart, std::int32_t utcOffset, std::int32_t daysBefore,
                                         std::int32_t days)
    : From(localDayStart + utcOffset - daysBefore * DaySeconds),
      To(localDayStart + utcOffset + (days - daysBefore) * DaySeconds),
      Days(days),
      TodayIndex(daysBefore),
      LocalDayStart(localDayStart),
      UtcOffset(utcOffset) {}

EventCalendarWindow EventCalendarWindow::Create(std::int32_t daysBefore, std::int32_t days) {
    return Create(TimeComponent::Timestamp(), TimeComponent::UtcOffset(), daysBefore, days);
}

// Takes the time as an argument, so a window can be made for any moment, not just the current one.
EventCalendarWindow EventCalendarWindow::Create(std::int32_t localTimestamp, std::int32_t utcOffset,
                                                std::int32_t daysBefore, std::int32_t days) {
    return EventCalendarWindow(EventLaunchEnumerator::FloorDay(localTimestamp), utcOffset, daysBefore, days);
}

std::int32_t EventCalendarWindow::SnapToDay(std::int32_t t) const {
    const float quotient = static_cast<float>(static_cast<std::int64_t>(t) - From) / static_cast<float>(DaySeconds);
    if (!std::isfinite(quotient)) {
        return From;
    }
    // Rounds down, not towards zero: an hour before From gives -0.04 and so day -1, where
    // truncation would put it into the first column.
    const auto days = static_cast<std::int64_t>(std::floor(quotient));
    return static_cast<std::int32_t>(From + days * DaySeconds);
}

float EventCalendarWindow::ToNormalized(std::int32_t t) const {
    const double length = static_cast<double>(To) - From;
    // An empty range has no width to divide by.
    if (length <= 0.0) {
        return 0.0f;
    }
    const double position = (static_cast<double>(t) - From) / length;
    return static_cast<float>(std::clamp(position, 0.0, 1.0));
}

engine::DateTime EventCalendarWindow::ColumnDate(std::int32_t column) const {
    // Needs no offset, because LocalDayStart is already local; today's column gives that day
    // itself.
    return FromUnixSeconds(static_cast<std::int64_t>(LocalDayStart) + (column - TodayIndex) * DaySeconds);
}

engine::DateTime EventCalendarWindow::ToColumnDate(std::int32_t t) const {
    return FromUnixSeconds(static_cast<std::int64_t>(t) - UtcOffset);
}

void EventCalendarWindow::ApplyTodayHighlight(const std::vector<Handle<SceneObject>>& objects) const {
    for (std::int32_t column = 0; column < Days && column < static_cast<std::int32_t>(objects.size()); ++column) {
        if (objects[column]) {
            // Sets the others to inactive too, so a reused list keeps no old mark.
            objects[column]->SetActive(column == TodayIndex);
        }
    }
}

}
