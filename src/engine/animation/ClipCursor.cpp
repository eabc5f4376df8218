/*
 * Moves a clip's clock forward and calls the receiver's method for each event whose time lies
 * after the old bound and no later than the new one.
 */
#include "engine/animation/ClipCursor.h"

#include "engine/animation/AnimationClip.h"
#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ClipCursor::Start(double time) {
    _time = time;
    _raisedUpTo = time - Tolerance;
    ++_starts;
}

bool ClipCursor::Advance(const AnimationClip& clip, double seconds, SceneObject& receiver) {
    _time += seconds;
    const double to = _time + Tolerance;
    // The new bound is stored before events are raised, so a Start made by one of them is not
    // overwritten.
    const double from = std::exchange(_raisedUpTo, to);
    if (clip.Events.empty()) {
        return true;
    }
    const int starts = _starts;
    const int firstLoop = clip.Loop ? std::max(Math::FloorToInt(from / clip.Length), 0) : 0;
    const int lastLoop = clip.Loop ? Math::FloorToInt(to / clip.Length) : 0;
    for (int64_t loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const AnimationEvent& event : clip.Events) {
            // With Length 2, an event at 0.5 is due at 2.5 in loop 1.
            const double time = static_cast<double>(loop) * clip.Length + event.Time;
            if (time <= from || time > to) {
                continue;
            }
            Guard([&] { receiver.CallMethod(event.Method, event.Argument); });
            if (starts != _starts || receiver.IsDestroyed()) {
                return false;
            }
        }
    }
    return true;
}

}
