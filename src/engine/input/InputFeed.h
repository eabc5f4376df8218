#pragma once

#include "engine/input/Finger.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

#include <string>

/// Where all input enters: from the window, a script or a test. Events wait in a queue and take effect, in order, when
/// the next frame begins. An event that would hide an earlier one (a release in the frame of its press) waits for the
/// frame after, and so does everything behind it.
namespace engine::InputFeed {

/// For a key that is already held this is a repeat.
void KeyDown(Key key);
void KeyUp(Key key);
void Text(std::string utf8);
void SetKeyboardPresent(bool present);

/// Positions are screen pixels from the bottom left. A finger that is not down can neither move nor lift.
void FingerDown(int id, Vector2 position);
void FingerMove(int id, Vector2 position);
void FingerUp(int id, Vector2 position);

/// The mouse with its left button, which makes the finger MouseFingerId.
void MouseDown(Vector2 position);
void MouseMove(Vector2 position);
void MouseUp(Vector2 position);
void Wheel(Vector2 notches);

/// Unplugging releases the buttons and centres the sticks.
void SetGamepadPresent(bool present);
void SetGamepadButton(GamepadButton button, bool held);

/// The raw deflection, before the dead zone.
void SetGamepadStick(GamepadStick stick, Vector2 deflection);

/// Releases every key and cancels every finger: the window has lost the input.
void ReleaseAll();

}
