#pragma once

#include "modes/maze/world/MazeTeleportMode.h"

namespace game {

/// The way between arenas, shared by the teleports of both families of maze objects. A step of 1 leads to the next
/// arena, -1 to the previous one.
namespace MazeTravel {

/// The step a teleport's mode leads: 1 or -1. Throws for a mode that is neither way.
int StepOf(MazeTeleportMode mode);
/// An arena lies that way.
bool CanGo(int step);
/// Moves the saved maze to that arena, turns the hero about and reloads the maze scene there.
void Go(int step);

}

}
