#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// A finger never begins and ends in the same frame.
enum class FingerPhase { Began, Moved, Stationary, Ended };

/// One touch, from the moment it goes down to the frame in which it lifts. The mouse is a finger while its left button
/// is held. Positions are screen pixels from the bottom left.
struct Finger {
    int Id = 0;  ///< Tells apart the fingers that are down together.
    FingerPhase Phase = FingerPhase::Began;
    Vector2 Position;
    Vector2 StartPosition;
    Vector2 Delta;           ///< The movement in this frame.
    bool Cancelled = false;  ///< Ended because the window lost the input, not by lifting: it must not click.
};

/// The Id of the finger that the mouse makes.
inline constexpr int MouseFingerId = -1;

}
