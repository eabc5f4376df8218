#include "engine/scene/Time.h"

#include "engine/object/Statics.h"
#include "engine/scene/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

constinit Clock Clock::Main;

ON_RESET {
    Clock::Main = {};
}

/// Unscaled time is the time that passed, stalls included; a caller that must not count a whole stall caps it
/// itself. Only the scaled clock, and with it the fixed steps, counts a stall as LongestFrame.
void Clock::BeginFrame(double realSeconds) {
    ++FrameCount;
    Real += realSeconds;
    UnscaledDelta = std::max(static_cast<float>(realSeconds), 0.0f);
    Delta = std::min(UnscaledDelta, Time::LongestFrame) * Scale;
    Unscaled += UnscaledDelta;
    Scaled += Delta;
}

bool Clock::BeginStep() {
    InFixedStep = Scale > 0.0f && Stepped + Time::FixedStep <= Scaled + ClockTolerance;
    if (InFixedStep) {
        Stepped += Time::FixedStep;
        ++StepCount;
    }
    return InFixedStep;
}

namespace Time {

float Delta() {
    return Clock::Main.InFixedStep ? FixedStep : Clock::Main.Delta;
}

float UnscaledDelta() {
    return Clock::Main.UnscaledDelta;
}

float UnscaledAnimationDelta() {
    return std::min(Clock::Main.UnscaledDelta, LongestFrame);
}

float Now() {
    return static_cast<float>(Clock::Main.Now());
}

float UnscaledNow() {
    return static_cast<float>(Clock::Main.Unscaled);
}

double Real() {
    return Clock::Main.Real;
}

float SinceSceneLoad() {
    return static_cast<float>(std::max(0.0, Clock::Main.Now() - Clock::Main.SceneLoadedAt));
}

int FrameCount() {
    return Clock::Main.FrameCount;
}

float Scale() {
    return Clock::Main.Scale;
}

void SetScale(float scale) {
    constexpr float Fastest = 100.0f;
    Clock::Main.Scale = std::isnan(scale) ? 0.0f : std::clamp(scale, 0.0f, Fastest);
}

bool InFixedStep() {
    return Clock::Main.InFixedStep;
}

uint32_t StepCount() {
    return Clock::Main.StepCount;
}

float StepBlend() {
    return std::clamp(static_cast<float>(Clock::Main.Scaled - Clock::Main.Stepped) / FixedStep, 0.0f, 1.0f);
}

}

}
