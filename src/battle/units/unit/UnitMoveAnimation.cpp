/*
 * Plays a looping scale animation from a table worked out in advance. Recalculate fills the table
 * when the configuration has been read, and Tick gathers time, steps through the table and writes
 * the scale to its object's transform.
 */
#include "battle/units/unit/UnitMoveAnimation.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(UnitMoveAnimationConfig, Asset) {
    FIELD(Frames);
    FIELD(ToSize);
    FIELD(FrameTime);
}

void UnitMoveAnimationConfig::Recalculate() {
    constexpr Vector3 rest = {1.0f, 1.0f, 1.0f};
    const int half = Frames / 2;
    ScaleFrames.clear();
    // With 8 Frames, half is 4: frames 0 to 3 go 0, 0.25, 0.5 and 0.75 of the way to ToSize, and
    // frames 4 to 7 go the same shares of the way back. The wrap to frame 0 completes the return.
    for (int frame = 0; frame < Frames; ++frame) {
        if (frame < half) {
            ScaleFrames.push_back(Vector3::Lerp(rest, ToSize, static_cast<float>(frame) / half));
        } else {
            const float progress = half > 0 ? static_cast<float>(frame - half) / half : 1.0f;
            ScaleFrames.push_back(Vector3::Lerp(ToSize, rest, progress));
        }
    }
}

void UnitMoveAnimationConfig::CheckContent() const {
    if (Frames < 2 || FrameTime <= 0.0f) {
        Throw("A move animation needs at least two Frames and a FrameTime above 0");
    }
}

DESCRIBE(UnitMoveAnimation, Component) {
    FIELD(Config);
    type.Shorthand("Config");
}

void UnitMoveAnimation::Tick(float time) {
    const UnitMoveAnimationConfig& config = *Config;
    if (IsPaused || config.FrameTime <= 0.0f || config.ScaleFrames.empty()) {
        return;
    }
    _timePassed += time;
    if (_timePassed <= config.FrameTime) {
        return;
    }
    // Whole frames are taken at once, so a long step skips scales instead of lagging. At a
    // FrameTime of 0.25, 0.625 seconds give 3 - 1 = 2 frames and leave 0.125, while exactly 0.5
    // gives 1 and leaves 0.25.
    const int frames = std::max(1, Math::CeilToInt(_timePassed / config.FrameTime) - 1);
    _timePassed -= static_cast<float>(frames) * config.FrameTime;
    _frame = (_frame + static_cast<size_t>(frames)) % config.ScaleFrames.size();
    GetTransform().SetLocalScale(config.ScaleFrames[_frame]);
}

}
