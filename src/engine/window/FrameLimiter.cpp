#include "engine/window/FrameLimiter.h"

#include <algorithm>
#include <thread>

namespace engine {

float FrameLimiter::WaitForFrame(float framesPerSecond) {
    using Seconds = std::chrono::duration<float>;
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(1.0f / framesPerSecond));

    // Counting from when the last frame was due makes up for oversleeping; a late frame is not made up for.
    _due = std::max(_due + interval, Clock::now());
    std::this_thread::sleep_until(_due);

    const Clock::time_point now = Clock::now();
    const Seconds elapsed = now - _lastFrame;
    _lastFrame = now;
    return elapsed.count();
}

}
