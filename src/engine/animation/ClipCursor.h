#pragma once

namespace engine {

class AnimationClip;
class SceneObject;

/// How far one playing of a clip has come. It raises each event once as it passes it.
class ClipCursor {
public:
    /// Events this close ahead count as reached, so that rounding never puts one off by a step.
    static constexpr double Tolerance = 1e-4;

    /// Seconds since the clip's start, counting on through the loops and past the end.
    double Time() const { return _time; }
    bool HasReached(double time) const { return _time + Tolerance >= time; }

    /// Events at that very time are still to come. Ends an Advance that is under way.
    void Start(double time);
    /// Returns false when an event started the cursor again or destroyed the receiver.
    bool Advance(const AnimationClip& clip, double seconds, SceneObject& receiver);

private:
    double _time = 0.0;
    double _raisedUpTo = -Tolerance;
    int _starts = 0;
};

}
