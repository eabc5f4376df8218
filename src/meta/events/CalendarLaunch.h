#pragma once

#include "engine/object/Object.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

/// The row group of a bar in the event calendar.
enum class CalendarGroup : std::int32_t {
    Weekly = 0,
    Cascade = 1,
    Roulette = 2,
    Friends = 3,
    Pvp = 4,
    Seasonal = 5,
    Mini = 6
};

/// What the calendar's go button does for a running launch: opens that event's screen.
class ICalendarOpen : public virtual Object {
public:
    virtual void Open() = 0;
};

/// One bar of the event calendar.
class CalendarLaunch final : public virtual Object {
public:
    std::int32_t Start = 0;        ///< UTC unix seconds.
    std::int32_t End = 0;          ///< Exclusive.
    std::int32_t ColumnStart = 0;  ///< The start snapped to a calendar day, filled by the calendar.
    std::int32_t ColumnEnd = 0;    ///< The end snapped to a calendar day, filled by the calendar.
    std::int32_t Num = 0;          ///< The launch number.
    CalendarGroup Group = CalendarGroup::Weekly;
    std::string RowId;  ///< The calendar row the bar belongs to.
    Ref<Sprite> Icon;
    std::string Caption;         ///< Already localised.
    std::string Tooltip;         ///< Already localised.
    std::function<void()> Open;  ///< None: the launch cannot be opened from the calendar.
};

/// A feature that puts bars into the event calendar.
class ICalendarLaunchProvider {
public:
    virtual ~ICalendarLaunchProvider() = default;
    /// Appends the provider's launches that overlap [from, to).
    virtual void CollectLaunches(std::int32_t from, std::int32_t to, std::vector<Ref<CalendarLaunch>>& launches) = 0;
};

}
