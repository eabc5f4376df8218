#pragma once

#include "engine/object/Object.h"
#include <cstdint>
#include <string>

namespace game {

/// One timed piece of work on an ore, saved in the idle miner's model. It does not count frame time: it is done once
/// the trusted clock has moved TotalDuration seconds past StartTimestamp. A pause freezes the clock at StopTimestamp;
/// resuming and speeding up move StartTimestamp so that the work already done carries over.
class MiningProcess final : public Object {
public:
    std::string Id;                 ///< A GUID in its 36-character hyphenated form, made with the process.
    std::string ObjectId;           ///< The ore's anchor cell as "x_y".
    std::int32_t WorkerIndex = -1;  ///< -1 while paused or while no worker is assigned.
    std::int64_t StartTimestamp = 0;
    float TotalDuration = 0.0f;  ///< Seconds.
    bool IsCompleted = false;
    std::int64_t StopTimestamp = 0;  ///< Above 0 while paused.

    bool IsPaused() const { return StopTimestamp > 0; }
    /// The stop time of a paused process, else now.
    std::int64_t EffectiveTimestamp(std::int64_t now) const;
    /// 0 to 1; 1 when completed or without a duration.
    float GetProgress(std::int64_t now) const;
    /// Seconds, never below 0.
    float GetRemainingTime(std::int64_t now) const;
    /// A paused process never completes by time.
    bool CheckCompletion(std::int64_t now) const;
};

}
