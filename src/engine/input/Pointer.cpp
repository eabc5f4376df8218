/*
 * Answers questions about the mouse and fingers from the shared DeviceState, deriving the state of
 * the pointer from the phases of its fingers.
 */
#include "engine/input/Pointer.h"

#include "engine/input/DeviceState.h"

#include <algorithm>

namespace engine::Pointer {

namespace {

std::size_t CountFingers(FingerPhase phase) {
    return std::ranges::count(Fingers(), phase, &Finger::Phase);
}

}

std::span<const Finger> Fingers() {
    return DeviceState::Current().Fingers;
}

Vector2 Position() {
    return DeviceState::Current().PointerPosition;
}

bool IsHeld() {
    // Lifted fingers are still listed: with two fingers, one of them ended, 1 < 2 and the pointer
    // is held.
    return CountFingers(FingerPhase::Ended) < Fingers().size();
}

bool WasPressed() {
    return CountFingers(FingerPhase::Began) > 0;
}

bool WasReleased() {
    return CountFingers(FingerPhase::Ended) > 0;
}

Vector2 MouseDelta() {
    return DeviceState::Current().MouseDelta;
}

Vector2 Wheel() {
    return DeviceState::Current().Wheel;
}

}
