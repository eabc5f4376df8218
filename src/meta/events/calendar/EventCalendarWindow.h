#pragma once

#include "engine/format/DateTime.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <vector>

namespace game {

/// The week the event calendar shows: a number of local days around today, as a window [From, To) of UTC seconds.
/// Every bar snaps to the local days' boundaries; launch times stay UTC.
struct EventCalendarWindow {
    std::int32_t From = 0;
    std::int32_t To = 0;
    std::int32_t Days = 0;
    std::int32_t TodayIndex = 0;
    std::int32_t LocalDayStart = 0;  ///< Today's local midnight, in local wall-clock seconds.
    std::int32_t UtcOffset = 0;      ///< UTC minus local time, in seconds.

    EventCalendarWindow() = default;
    /// Takes today's local midnight as given.
    EventCalendarWindow(std::int32_t localDayStart, std::int32_t utcOffset, std::int32_t daysBefore, std::int32_t days);

    /// The window around today on the game's clock.
    static EventCalendarWindow Create(std::int32_t daysBefore, std::int32_t days);
    /// The window around a local moment.
    static EventCalendarWindow Create(std::int32_t localTimestamp, std::int32_t utcOffset, std::int32_t daysBefore,
                                      std::int32_t days);

    /// The start of the local day of a UTC moment.
    std::int32_t SnapToDay(std::int32_t t) const;
    /// Where a UTC moment falls across the window, from 0 to 1.
    float ToNormalized(std::int32_t t) const;
    /// The local date of a column.
    engine::DateTime ColumnDate(std::int32_t column) const;
    /// The local date and time of a UTC moment.
    engine::DateTime ToColumnDate(std::int32_t t) const;
    /// Shows today's object and hides the others.
    void ApplyTodayHighlight(const std::vector<Handle<SceneObject>>& objects) const;
};

}
