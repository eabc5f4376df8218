#pragma once

#include "engine/input/Finger.h"

#include <span>

/// The mouse and the fingers as they are in this frame. Positions are screen pixels from the bottom left.
namespace engine::Pointer {

/// In the order in which they went down, with those that lift in this frame. Valid until the next frame.
std::span<const Finger> Fingers();

/// Where the mouse or a finger was last seen.
Vector2 Position();

/// Whether any finger is down, went down in this frame, or lifted in this frame.
bool IsHeld();
bool WasPressed();
bool WasReleased();

/// How far the mouse moved in this frame, held or not.
Vector2 MouseDelta();

/// Wheel notches in this frame; y is positive away from the player.
Vector2 Wheel();

}
