/*
 * Answers questions about the gamepad from the shared DeviceState and finds buttons by name.
 * Buttons are passed on as stored, whereas sticks are corrected for the dead zone on each read, so
 * the state keeps the raw values. The d-pad is made into a direction from its four buttons.
 */
#include "engine/input/Gamepad.h"

#include "engine/input/ControlNames.h"
#include "engine/input/DeviceState.h"
#include "engine/math/Math.h"

namespace engine {

namespace {

// A worn stick neither rests at the centre nor reaches the rim.
constexpr float DeadZone = 0.15f;
constexpr float FullDeflection = 0.925f;

// FindControl casts the index to GamepadButton, so the order must match the enumeration; the
// assertion below checks only the count.
constexpr auto ButtonNames = std::to_array<std::string_view>(
    {"south", "east", "west", "north", "start", "select", "leftShoulder", "rightShoulder", "leftTrigger",
     "rightTrigger", "dpad/up", "dpad/down", "dpad/left", "dpad/right"});
static_assert(ButtonNames.size() == static_cast<std::size_t>(GamepadButton::Count));

// Rescales the length and keeps the direction: 0.5375 lies halfway between the two limits and
// comes out as 0.5.
Vector2 WithoutDeadZone(Vector2 deflection) {
    return deflection.Normalized() * Math::InverseLerp(DeadZone, FullDeflection, deflection.Magnitude());
}

// Gives -1, 0 or 1; opposite buttons held together cancel out.
float Axis(GamepadButton negative, GamepadButton positive) {
    return static_cast<float>(Gamepad::IsHeld(positive) - Gamepad::IsHeld(negative));
}

}

std::optional<GamepadButton> ParseGamepadButton(std::string_view name) {
    constexpr std::string_view prefix = "button";
    // The prefix is optional, so "buttonSouth" and "south" both match. A bare "button" leaves an
    // empty name, which finds nothing.
    if (IsSameControlName(name.substr(0, prefix.size()), prefix)) {
        name.remove_prefix(prefix.size());
    }
    return FindControl<GamepadButton>(ButtonNames, name);
}

bool Gamepad::IsPresent() {
    return DeviceState::Current().GamepadPresent;
}

bool Gamepad::IsHeld(GamepadButton button) {
    return DeviceState::Current().Of(button).Held;
}

bool Gamepad::WasPressed(GamepadButton button) {
    return DeviceState::Current().Of(button).WasPressed();
}

bool Gamepad::WasReleased(GamepadButton button) {
    return DeviceState::Current().Of(button).WasReleased();
}

Vector2 Gamepad::LeftStick() {
    return WithoutDeadZone(DeviceState::Current().LeftStick);
}

Vector2 Gamepad::RightStick() {
    return WithoutDeadZone(DeviceState::Current().RightStick);
}

Vector2 Gamepad::Dpad() {
    const float x = Axis(GamepadButton::DpadLeft, GamepadButton::DpadRight);
    const float y = Axis(GamepadButton::DpadDown, GamepadButton::DpadUp);
    // Without this a diagonal such as (1, 1) would be longer than a straight press.
    return Vector2{x, y}.Normalized();
}

}
