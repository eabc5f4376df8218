#pragma once

#include "engine/math/Vector2.h"

#include <optional>
#include <string_view>

namespace engine {

enum class GamepadButton {
    South,
    East,
    West,
    North,
    Start,
    Select,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

enum class GamepadStick { Left, Right };

/// "south" or "buttonSouth", "start", "leftShoulder", "dpad/up", in any case. Empty for an unknown name.
std::optional<GamepadButton> ParseGamepadButton(std::string_view name);

/// The gamepad as it is in this frame. Several gamepads act as one; with none, everything is at rest.
namespace Gamepad {

bool IsPresent();

bool IsHeld(GamepadButton button);
bool WasPressed(GamepadButton button);
bool WasReleased(GamepadButton button);

/// Length 0 to 1, y up; exactly zero inside the dead zone.
Vector2 LeftStick();
Vector2 RightStick();

/// The directional pad: length 1 or zero.
Vector2 Dpad();

}

}
