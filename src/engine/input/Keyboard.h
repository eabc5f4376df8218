#pragma once

#include "engine/input/Key.h"

#include <string>

/// The keyboard as it is in this frame.
namespace engine::Keyboard {

/// True unless InputFeed::SetKeyboardPresent says otherwise. Without a keyboard no key is ever down.
bool IsPresent();

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);

/// Pressed in this frame, or repeated because it is held: for editing keys.
bool WasTyped(Key key);

/// The characters typed in this frame, as UTF-8 without control characters. A frame that has some has no WasTyped
/// editing key, so the order between the two never matters.
const std::string& TypedText();

/// Set while a text field has the focus; a phone then shows its on-screen keyboard.
bool WantsText();
void SetWantsText(bool wanted);

}
