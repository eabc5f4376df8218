#pragma once

#include <vector>

namespace game {

/// The frame times and the peak counts of one battle, for analytics.
struct BattlePerfomanceStats {
    static constexpr int FrameBucketsCount = 1001;

    int MaxUnits = 0;
    int MaxAreas = 0;
    int MaxDrops = 0;
    std::vector<int> FrameBuckets;  ///< Frames by whole milliseconds; empty before the first.
    int FramesCount = 0;
    float FramesTime = 0.0f;  ///< Seconds.

    void RegisterFrame(float unscaledDeltaTime);
    float Fps() const;
    /// The milliseconds that this fraction of the frames did not exceed.
    int GetFrameMs(float percentile) const;
};

}
