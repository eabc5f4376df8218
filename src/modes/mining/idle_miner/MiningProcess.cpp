/*
 * Works out how far a timed process has come from its start, its duration and the clock value the
 * caller passes, so nothing here advances or stores time. Progress and remaining time share one
 * effective clock, while the completion check reads the caller's clock directly.
 */
#include "modes/mining/idle_miner/MiningProcess.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(MiningProcess) {
    FIELD(Id);
    FIELD(ObjectId);
    FIELD(WorkerIndex);
    FIELD(StartTimestamp);
    FIELD(TotalDuration);
    FIELD(IsCompleted);
    FIELD(StopTimestamp);
}

std::int64_t MiningProcess::EffectiveTimestamp(std::int64_t now) const {
    return StopTimestamp >= 1 ? StopTimestamp : now;
}

float MiningProcess::GetProgress(std::int64_t now) const {
    if (IsCompleted || TotalDuration <= 0.0f) {
        return 1.0f;
    }
    const float elapsed = static_cast<float>(EffectiveTimestamp(now) - StartTimestamp);
    return std::clamp(elapsed / TotalDuration, 0.0f, 1.0f);
}

float MiningProcess::GetRemainingTime(std::int64_t now) const {
    if (IsCompleted) {
        return 0.0f;
    }
    // With start 100, duration 60 and a stop at 130, this leaves 30 seconds whatever the clock
    // says.
    const float elapsed = static_cast<float>(EffectiveTimestamp(now) - StartTimestamp);
    return std::max(TotalDuration - elapsed, 0.0f);
}

bool MiningProcess::CheckCompletion(std::int64_t now) const {
    if (IsCompleted) {
        return true;
    }
    // The pause must be tested here, because this comparison uses now and not the frozen stop
    // time.
    return !IsPaused() && TotalDuration <= static_cast<float>(now - StartTimestamp);
}

}
