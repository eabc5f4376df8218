#pragma once

#include <cstdint>

namespace engine {

/// The state behind Time. Only the frame loop advances it.
struct Clock {
    double Real = 0.0;
    double Unscaled = 0.0;
    double Scaled = 0.0;
    double Stepped = 0.0;  ///< The scaled time that the fixed steps have covered.
    double SceneLoadedAt = 0.0;
    float Delta = 0.0f;
    float UnscaledDelta = 0.0f;  ///< The whole real length of the frame; only Delta is capped at Time::LongestFrame.
    float Scale = 1.0f;
    int FrameCount = 0;
    uint32_t StepCount = 0;
    bool InFixedStep = false;

    /// Scaled time as the running code sees it.
    double Now() const { return InFixedStep ? Stepped : Scaled; }

    void BeginFrame(double realSeconds);
    /// Enters the next fixed step if one is due; otherwise leaves the steps and returns false.
    bool BeginStep();

    static Clock Main;
};

/// Clocks are sums of rounded frame lengths: a moment this close counts as reached.
constexpr double ClockTolerance = 1e-5;

}
