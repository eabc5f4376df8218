#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// One listed launch of an event.
struct EventLaunch {
    std::int32_t StartDate = 0;  ///< UTC unix seconds.
    std::int32_t Duration = 0;   ///< Seconds.
};

/// An event's explicit list of launches. A valid list is sorted and free of overlap, though the look-ups do not rely
/// on it: the launch that governs a moment is the latest one started by then.
class EventSchedule {
public:
    std::vector<EventLaunch> Launches;

    std::int32_t StartDate(int index) const { return Launches[index].StartDate; }
    std::int32_t Duration(int index) const { return Launches[index].Duration; }
    std::int32_t EndDate(int index) const { return StartDate(index) + Duration(index); }
    int Count() const { return static_cast<int>(Launches.size()); }
    bool HasSchedule() const { return !Launches.empty(); }

    /// The launch with the greatest start not after the moment, the last of equal starts; 0 when all start later.
    int OffsetAt(std::int32_t t) const;
    std::int32_t StartDateAt(std::int32_t t) const;
    std::int32_t DurationAt(std::int32_t t) const;
    /// The smallest start strictly after the given one, the first in list order on ties; the start itself when none.
    std::int32_t NextStartAfter(std::int32_t start) const;
    /// The first fault of the list in the designers' words; false with the message when there is one.
    bool Validate(std::string& message) const;
};

}
