#pragma once

namespace game {

/// The way between arenas, shared by the teleports of both families of maze objects. A step of 1 leads to the next
/// arena, -1 to the previous one.
namespace MazeTravel {

/// An arena lies that way.
bool CanGo(int step);
/// Moves the saved maze to that arena, turns the hero about and reloads the maze scene there.
void Go(int step);

}

}
