#pragma once

#include "meta/events/CalendarLaunch.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class EventCalendarGroupsConfig;
class PlayerProfile;
struct EventCalendarWindow;

/// The event calendar's rows: every launch of the window from every feature that puts bars into the calendar,
/// snapped to the window's days, one row an event, the rows in the order of their groups.
class EventCalendarModel final {
public:
    struct Row {
        std::string Id;
        CalendarGroup Group = CalendarGroup::Weekly;
        std::int32_t FirstStart = 0;  ///< The earliest start among the row's launches.
        std::vector<Ref<CalendarLaunch>> Launches;
    };

    std::vector<Row> Rows;

    void Build(PlayerProfile& profile, const EventCalendarWindow& window, const EventCalendarGroupsConfig& groups);
    /// Puts the launches into rows and sorts them.
    void Add(const std::vector<Ref<CalendarLaunch>>& launches, const EventCalendarWindow& window,
             const EventCalendarGroupsConfig& groups);

    /// Fills the launch's columns; false when no column of the window is left.
    static bool SnapToColumns(CalendarLaunch& launch, const EventCalendarWindow& window);
    /// By the group's place, then the first start, then the id.
    static int Compare(const Row& a, const Row& b, const EventCalendarGroupsConfig& groups);

private:
    Row& RowFor(const CalendarLaunch& launch);
};

}
