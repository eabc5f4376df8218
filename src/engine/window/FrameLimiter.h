#pragma once

#include <chrono>

namespace engine {

/// Measures frames in real time, and keeps the loop from spinning where the display does not hold it back.
class FrameLimiter {
public:
    /// Sleeps until the next frame is due at that rate, and returns the seconds since the last call.
    float WaitForFrame(float framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

}
