#pragma once

#include "engine/input/Finger.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

/// A key or button in this frame.
struct ButtonState {
    bool Held = false;
    bool Changed = false;
    bool Repeated = false;

    bool WasPressed() const { return Held && Changed; }
    bool WasReleased() const { return !Held && Changed; }
};

/// All the devices in this frame. Internal to the module: InputFeed writes it; Keyboard, Pointer and Gamepad read it.
struct DeviceState {
    bool KeyboardPresent = true;
    std::array<ButtonState, static_cast<std::size_t>(Key::Count)> Keys;
    std::string TypedText;
    bool WantsText = false;

    std::vector<Finger> Fingers;
    Vector2 PointerPosition;
    std::optional<Vector2> MousePosition;
    Vector2 MouseDelta;
    Vector2 Wheel;

    bool GamepadPresent = false;
    std::array<ButtonState, static_cast<std::size_t>(GamepadButton::Count)> GamepadButtons;
    Vector2 LeftStick;
    Vector2 RightStick;

    static DeviceState& Current();

    ButtonState& Of(Key key);
    ButtonState& Of(GamepadButton button);

    /// Forgets what lasts for one frame only.
    void ClearChanges();
};

}
