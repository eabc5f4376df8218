#pragma once

#include "engine/object/Object.h"

#include <cstdint>

namespace game {

/// Anything that runs in numbered launches: an event's configuration, the event itself, the clan war, PvP. Times are
/// UTC unix seconds; a launch is the half-open interval [start, end).
class ILaunchSchedule : public virtual Object {
public:
    /// The start of the launch that governs the moment.
    virtual std::int32_t StartTimestampAt(std::int32_t t) const = 0;
    /// The end, exclusive, of the launch that governs the moment.
    virtual std::int32_t EndTimestampAt(std::int32_t t) const = 0;
    /// The start of the first launch that has not ended at the moment.
    virtual std::int32_t NextStartTimestampAfter(std::int32_t t) const = 0;
    /// The number of the launch that governs the moment.
    virtual std::int32_t NumAt(std::int32_t t) const = 0;
};

}
