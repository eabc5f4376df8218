#pragma once

#include "engine/object/Object.h"

#include <cstdint>
#include <functional>

namespace game {

/// The saved state of a resource that refills one unit at a time: the units held and when the next one began.
struct ReplenishingResourceData {
    std::int32_t Count = -1;         ///< -1 in a fresh record: full.
    std::int32_t LastTimestamp = 0;  ///< When the unit that is filling now began to fill, seconds.
};

/// A count that refills by one unit per interval up to its maximum, over a saved record and a clock of the caller's.
/// Time that passes while it is full does not bank units. The record stays the owner's; this only reads and writes it.
class ReplenishingResource final : public virtual Object {
public:
    using Clock = std::function<std::int32_t()>;

    ReplenishingResource(ReplenishingResourceData& data, std::int32_t max, std::int32_t secondsPerUnit, Clock clock);

    /// The units held now, after the refills that are due.
    std::int32_t Count();
    std::int32_t Max() const { return _max; }
    bool CanConsume(std::int32_t amount = 1);
    /// Takes the units; false, and nothing changes, when there are too few.
    bool Consume(std::int32_t amount = 1);
    /// Seconds until the next unit; 0 while full.
    std::int32_t GetRemainTime();

private:
    void Refill();

    ReplenishingResourceData& _data;
    std::int32_t _max = 0;
    std::int32_t _secondsPerUnit = 0;
    Clock _clock;
};

}
