/*
 * Gathers launches from the profile's providers and turns them into sorted rows. Each launch is
 * snapped to whole days, dropped if it lies outside the window, and otherwise put into the row
 * with its RowId. Add() does not clear Rows, so repeated calls merge into the rows already there.
 */
#include "meta/events/calendar/EventCalendarModel.h"

#include "meta/events/calendar/EventCalendarGroupsConfig.h"
#include "meta/events/calendar/EventCalendarWindow.h"
#include "meta/profile/PlayerProfile.h"

#include <algorithm>

namespace game {

void EventCalendarModel::Build(PlayerProfile& profile, const EventCalendarWindow& window,
                               const EventCalendarGroupsConfig& groups) {
    std::vector<Ref<CalendarLaunch>> launches;
    for (ICalendarLaunchProvider* provider : profile.GetComponents<ICalendarLaunchProvider>()) {
        provider->CollectLaunches(window.From, window.To, launches);
    }
    Add(launches, window, groups);
}

void EventCalendarModel::Add(const std::vector<Ref<CalendarLaunch>>& launches, const EventCalendarWindow& window,
                             const EventCalendarGroupsConfig& groups) {
    for (const Ref<CalendarLaunch>& launch : launches) {
        // Snapping writes the columns into the shared launch object itself, where the bars read
        // them later.
        if (!launch || !SnapToColumns(*launch, window)) {
            continue;
        }
        Row& row = RowFor(*launch);
        // Uses the exact start, not the snapped one, so two events that begin on the same day
        // still sort by the hour.
        row.FirstStart = std::min(row.FirstStart, launch->Start);
        row.Launches.push_back(launch);
    }
    std::stable_sort(Rows.begin(), Rows.end(),
                     [&groups](const Row& a, const Row& b) { return Compare(a, b, groups) < 0; });
}

bool EventCalendarModel::SnapToColumns(CalendarLaunch& launch, const EventCalendarWindow& window) {
    launch.ColumnStart = window.SnapToDay(launch.Start);
    // The end is rounded down as well: an end 2.5 days after From snaps to 2 days, and the bar
    // stops there.
    launch.ColumnEnd = window.SnapToDay(launch.End);
    // Both ranges exclude their end, so a launch whose snapped end equals From, or whose snapped
    // start equals To, is left out.
    return window.From < launch.ColumnEnd && launch.ColumnStart < window.To;
}

int EventCalendarModel::Compare(const Row& a, const Row& b, const EventCalendarGroupsConfig& groups) {
    const std::int32_t orderA = groups.OrderOf(a.Group);
    const std::int32_t orderB = groups.OrderOf(b.Group);
    if (orderA != orderB) {
        return orderA < orderB ? -1 : 1;
    }
    if (a.FirstStart != b.FirstStart) {
        return a.FirstStart < b.FirstStart ? -1 : 1;
    }
    return a.Id.compare(b.Id) < 0 ? -1 : (a.Id == b.Id ? 0 : 1);
}

// The first launch of an id sets the row's group; later ones do not change it. The reference is
// valid until the next new row, since Rows may reallocate.
EventCalendarModel::Row& EventCalendarModel::RowFor(const CalendarLaunch& launch) {
    for (Row& row : Rows) {
        if (row.Id == launch.RowId) {
            return row;
        }
    }
    Row& row = Rows.emplace_back();
    row.Id = launch.RowId;
    row.Group = launch.Group;
    row.FirstStart = launch.Start;
    return row;
}

}
