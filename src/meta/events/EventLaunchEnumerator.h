#pragma once

#include "meta/events/ILaunchSchedule.h"

#include <cstdint>
#include <vector>

namespace game {

/// Walks the launches of any schedule that overlap a window of time, for the event calendar.
class EventLaunchEnumerator final {
public:
    /// One launch: [Start, End) and its number.
    struct Launch {
        std::int32_t Start = 0;
        std::int32_t End = 0;
        std::int32_t Num = 0;

        bool Contains(std::int32_t t) const { return Start <= t && t < End; }
    };

    /// The UTC midnight at or before a non-negative moment.
    static std::int32_t FloorDay(std::int32_t t) { return t / 86400 * 86400; }

    /// A single pass over the launches that overlap [from, to), in time order. Every launch looked at counts toward
    /// the limit, whether it overlaps or not; a launch of no length ends the walk.
    class Sequence final {
    public:
        Sequence(const ILaunchSchedule& schedule, std::int32_t from, std::int32_t to, int maxLaunches);

        /// The next launch; false when the walk is over.
        bool Next(Launch& launch);

    private:
        const ILaunchSchedule& _schedule;
        std::int32_t _from;
        std::int32_t _to;
        int _maxLaunches;
        std::int32_t _at;
        int _examined = 0;
        bool _done = false;
    };

    static Sequence Enumerate(const ILaunchSchedule& schedule, std::int32_t from, std::int32_t to, int maxLaunches) {
        return Sequence(schedule, from, to, maxLaunches);
    }
    /// The whole sequence at once.
    static std::vector<Launch> ToList(const ILaunchSchedule& schedule, std::int32_t from, std::int32_t to,
                                      int maxLaunches);
};

}
