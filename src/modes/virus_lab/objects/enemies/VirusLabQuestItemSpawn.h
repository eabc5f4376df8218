#pragma once

#include "engine/object/Ref.h"

#include <cstdint>

namespace game {

class VirusLabQuestItemConfig;

/// A quest item that the enemies of a group (or the world's global distribution) carry and drop. The limit at a point
/// is the smaller of the point's MaxCount and this MaxCount; items regenerate by whole RegenMinutes intervals.
struct VirusLabQuestItemSpawn {
    Ref<VirusLabQuestItemConfig> Item;
    std::int32_t MaxCount = 1;
    float RegenMinutes = 1.0f;
    bool OnlyWhenNeeded = true;  ///< Drops only while a quest needs the item, or from its last source.

    std::int32_t Timestamp = 0;  ///< Seconds of the trusted clock: start of the current interval.
    std::int32_t OnUnits = 0;    ///< Living enemies that carry it.
    std::int32_t Ready = 0;      ///< How many the next spawned enemies may still take.
};

}
