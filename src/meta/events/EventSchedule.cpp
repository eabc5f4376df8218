/*
 * Answers which listed launch governs a moment, when the next one starts, and whether the list is
 * well formed. The look-ups by moment go through OffsetAt, which scans the list unsorted and hands
 * an index to the accessors. Nothing is cached, so an edited list counts at once.
 */
#include "meta/events/EventSchedule.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(EventLaunch) {
    FIELD(StartDate);
    FIELD(Duration);
}

DESCRIBE(EventSchedule) {
    FIELD(Launches);
}

int EventSchedule::OffsetAt(std::int32_t t) const {
    int found = -1;
    for (int index = 0; index < Count(); ++index) {
        const std::int32_t start = StartDate(index);
        if (start > t) {
            continue;
        }
        // The >= lets a later equal start win: starts 100, 200, 200 at 250 give index 2.
        if (found < 0 || start >= StartDate(found)) {
            found = index;
        }
    }
    return found < 0 ? 0 : found;
}

std::int32_t EventSchedule::StartDateAt(std::int32_t t) const {
    // Needs a non-empty list, since OffsetAt falls back to index 0.
    return StartDate(OffsetAt(t));
}

std::int32_t EventSchedule::DurationAt(std::int32_t t) const {
    return Duration(OffsetAt(t));
}

std::int32_t EventSchedule::NextStartAfter(std::int32_t start) const {
    bool found = false;
    std::int32_t next = start;
    for (const EventLaunch& launch : Launches) {
        if (launch.StartDate <= start) {
            continue;
        }
        if (!found || launch.StartDate < next) {
            next = launch.StartDate;
            found = true;
        }
    }
    return next;
}

bool EventSchedule::Validate(std::string& message) const {
    for (int index = 0; index < Count(); ++index) {
        if (Duration(index) < 1) {
            message = engine::Format("Запуск [{0}]: Duration должен быть > 0.", index);
            return false;
        }
        // Touching launches pass: one ending at 200 may be followed by one starting at 200.
        if (index > 0 && StartDate(index) < EndDate(index - 1)) {
            message = engine::Format("Запуск [{0}]: StartDate раньше конца предыдущего запуска (перекрытие).", index);
            return false;
        }
    }
    return true;
}

}
