#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

/// The route of a running safe, shared by both families of maze objects: the cells it stands on in turn, how many of
/// them the player has already broken open, and its walk from one to the next.
namespace MazeSafeRun {

/// The world places of the route's points; missing points are passed over.
std::vector<Vector3> PointPositions(const std::vector<Handle<engine::Transform>>& points);
/// The starting cell, then the cell of each point, on the active arena.
std::vector<Vector2Int> RouteCells(Vector3 start, const std::vector<Vector3>& points);
/// How many cells from the route's start have their stash revealed, up to the first one that has not.
int RevealedSteps(const std::vector<Vector2Int>& cells);
/// A cell as "(x, y)", for the log.
std::string CellText(Vector2Int cell);
/// Walks the transform along the path's cells at the given speed, one step a frame, and calls face with 1 or -1 when
/// the way turns right or left.
Routine Walk(engine::Transform& transform, std::vector<Vector2Int> path, float speed, std::function<void(float)> face);

}

}
