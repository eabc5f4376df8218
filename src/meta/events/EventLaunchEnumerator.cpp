/*
 * Walks a schedule with a moving moment: it asks for the launch governing that moment, then moves
 * on to the next start after its end, until the window, the limit or the schedule runs out.
 */
#include "meta/events/EventLaunchEnumerator.h"

namespace game {

EventLaunchEnumerator::Sequence::Sequence(const ILaunchSchedule& schedule, std::int32_t from, std::int32_t to,
                                          int maxLaunches)
    : _schedule(schedule), _from(from), _to(to), _maxLaunches(maxLaunches), _at(from) {}

bool EventLaunchEnumerator::Sequence::Next(Launch& launch) {
    while (!_done && _at < _to && _examined < _maxLaunches) {
        const std::int32_t start = _schedule.StartTimestampAt(_at);
        const std::int32_t end = _schedule.EndTimestampAt(_at);
        if (start >= end) {
            _done = true;
            return false;
        }
        // Both ends are exclusive, so a launch [50, 100) does not overlap a window from 100.
        const bool overlaps = _from < end && start < _to;
        const std::int32_t num = _schedule.NumAt(_at);
        // Asked from the end, because a moment inside the launch could give back its own start.
        const std::int32_t next = _schedule.NextStartTimestampAfter(end);
        // A schedule that does not advance, such as a period with Interval 0, would repeat this
        // launch up to the limit.
        if (next <= start) {
            _done = true;
        } else {
            _at = next;
            ++_examined;
        }
        if (overlaps) {
            launch = {start, end, num};
            return true;
        }
    }
    _done = true;
    return false;
}

std::vector<EventLaunchEnumerator::Launch>
EventLaunchEnumerator::ToList(const ILaunchSchedule& schedule, std::int32_t from, std::int32_t to, int maxLaunches) {
    std::vector<Launch> launches;
    Sequence sequence = Enumerate(schedule, from, to, maxLaunches);
    Launch launch;
    while (sequence.Next(launch)) {
        launches.push_back(launch);
    }
    return launches;
}

}
