/*
 * Sorts frame times into buckets of one millisecond each, so percentiles can be read at any time
 * without keeping the single frames.
 */
#include "battle/runtime/core/BattlePerfomanceStats.h"

#include "core/math/MathUtils.h"
#include "engine/math/Math.h"

#include <cmath>

namespace game {

using namespace engine;

void BattlePerfomanceStats::RegisterFrame(float unscaledDeltaTime) {
    // Makes the zeroed buckets on the first frame and changes nothing later.
    FrameBuckets.resize(FrameBucketsCount);
    const float milliseconds = unscaledDeltaTime * 1000.0f;
    const int bucket = std::isfinite(milliseconds) ? Math::RoundToInt(milliseconds) : 0;
    // The last bucket gathers all longer frames: 16.7 ms counts in bucket 17, and 1500 ms in
    // bucket 1000.
    ++FrameBuckets[Math::Clamp(bucket, 0, FrameBucketsCount - 1)];
    FramesTime += unscaledDeltaTime;
    ++FramesCount;
}

float BattlePerfomanceStats::Fps() const {
    return MathUtils::DivideOrZero(static_cast<float>(FramesCount), FramesTime);
}

int BattlePerfomanceStats::GetFrameMs(float percentile) const {
    if (FramesCount == 0) {
        return 0;
    }
    // With 4 frames of 16 ms and 6 of 17 ms, a percentile of 0.5 gives a target of 5. Bucket 16
    // reaches only 4, and bucket 17 brings the sum to 10, so the answer is 17.
    const int target = Math::CeilToInt(static_cast<float>(FramesCount) * percentile);
    int frames = 0;
    for (int bucket = 0; bucket < FrameBucketsCount; ++bucket) {
        frames += FrameBuckets[bucket];
        if (frames >= target) {
            return bucket;
        }
    }
    return FrameBucketsCount - 1;
}

}
