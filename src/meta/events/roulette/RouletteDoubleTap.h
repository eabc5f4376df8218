#pragma once

namespace game {

/// The double tap of the roulette screens: a first tap arms it for a short interval, a second within it fires. The
/// screens decide what a fired tap skips.
struct RouletteDoubleTap {
    float Interval = 0.5f;
    float DoubleTapTimer = 0;

    bool IsArmed() const { return DoubleTapTimer > 0; }
    void Arm() { DoubleTapTimer = Interval; }
    void Disarm() { DoubleTapTimer = 0; }
    /// Counts the armed interval down by that many unscaled seconds.
    void Tick(float unscaledDelta) {
        if (DoubleTapTimer > 0) {
            DoubleTapTimer -= unscaledDelta;
        }
    }
    /// Arms an idle tap and answers false; fires (and disarms) an armed one and answers true.
    bool Tap() {
        if (IsArmed()) {
            Disarm();
            return true;
        }
        Arm();
        return false;
    }
};

}
