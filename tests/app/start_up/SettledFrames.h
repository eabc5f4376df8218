#pragma once

#include "engine/net/Http.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"

#include <chrono>
#include <cmath>

namespace game {

/// Runs the game for a while of fixed frames when its start asks a server that is not there. The refusal comes on
/// the HTTP client's own thread, so each frame first lets the requests under way be refused, as a scenario's frames
/// do: the start then takes the same frames, run after run, however fast the frames go.
inline void RunSecondsSettled(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / engine::Time::FixedStep));
    for (int frame = 0; frame < frames; ++frame) {
        engine::Http::SettleTransfers(std::chrono::milliseconds(50));
        engine::Loop::Frame(engine::Time::FixedStep);
    }
}

}
