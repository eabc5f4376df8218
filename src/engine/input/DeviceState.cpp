/*
 * Holds the one shared input state and clears its per-frame part, which must happen before the
 * next frame's input is written.
 */
#include "engine/input/DeviceState.h"

#include "engine/object/Statics.h"

#include <span>

namespace engine {

namespace {

DeviceState current;

void ClearButtonChanges(std::span<ButtonState> buttons) {
    for (ButtonState& button : buttons) {
        // Fields left out of the initializer return to false.
        button = {.Held = button.Held};
    }
}

}

ON_RESET {
    current = {};
}

DeviceState& DeviceState::Current() {
    return current;
}

ButtonState& DeviceState::Of(Key key) {
    // at() throws for a value outside the array, such as Key::Count.
    return Keys.at(static_cast<std::size_t>(key));
}

ButtonState& DeviceState::Of(GamepadButton button) {
    return GamepadButtons.at(static_cast<std::size_t>(button));
}

void DeviceState::ClearChanges() {
    ClearButtonChanges(Keys);
    ClearButtonChanges(GamepadButtons);
    TypedText.clear();
    MouseDelta = Vector2::Zero;
    Wheel = Vector2::Zero;
    // Must precede the loop, which would otherwise turn ended fingers into stationary ones that
    // never leave.
    std::erase_if(Fingers, [](const Finger& finger) { return finger.Phase == FingerPhase::Ended; });
    for (Finger& finger : Fingers) {
        finger.Phase = FingerPhase::Stationary;
        finger.Delta = Vector2::Zero;
    }
}

}
