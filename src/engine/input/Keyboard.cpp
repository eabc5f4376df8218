/*
 * Answers questions about the keyboard from the shared DeviceState, which InputFeed brings up to
 * date as a frame begins; answers hold for that frame.
 */
#include "engine/input/Keyboard.h"

#include "engine/input/DeviceState.h"

namespace engine::Keyboard {

bool IsPresent() {
    return DeviceState::Current().KeyboardPresent;
}

bool IsHeld(Key key) {
    return DeviceState::Current().Of(key).Held;
}

bool WasPressed(Key key) {
    return DeviceState::Current().Of(key).WasPressed();
}

bool WasReleased(Key key) {
    return DeviceState::Current().Of(key).WasReleased();
}

bool WasTyped(Key key) {
    // A repeat leaves Held unchanged, so WasPressed alone would miss it.
    return WasPressed(key) || DeviceState::Current().Of(key).Repeated;
}

const std::string& TypedText() {
    return DeviceState::Current().TypedText;
}

bool WantsText() {
    return DeviceState::Current().WantsText;
}

void SetWantsText(bool wanted) {
    DeviceState::Current().WantsText = wanted;
}

}
