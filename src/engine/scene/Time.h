#pragma once

#include <cstdint>

/// The clocks of the frame loop, in seconds. They move only as Loop::Frame is told, so that a run can be repeated.
namespace engine::Time {

constexpr float FixedStep = 0.02f;
/// A longer stall counts as this much, so that the game does not race to catch up.
constexpr float LongestFrame = 0.1f;

/// Scaled length of this frame; inside a fixed step, the step.
float Delta();
/// The real length of this frame, a whole stall included.
float UnscaledDelta();
/// The unscaled length of this frame as an animation or a particle effect takes it: a stall counts as LongestFrame,
/// as for the scaled clock, so that a looping effect does not raise, in one frame, the events of every loop it missed.
float UnscaledAnimationDelta();
/// Scaled time since start-up; inside a fixed step, the time of that step.
float Now();
float UnscaledNow();
/// Time since start-up as of this frame, stalls included.
double Real();
float SinceSceneLoad();
int FrameCount();

/// 0 stops scaled time and the fixed steps, from the next step on.
float Scale();
void SetScale(float scale);

bool InFixedStep();
/// The fixed steps begun so far.
uint32_t StepCount();
/// How far this frame lies between the last fixed step and the next, from 0 to 1.
float StepBlend();

}
