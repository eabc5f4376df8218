/*
 * Turns a route of scene points into arena cells, counts the stops already opened and walks a
 * transform along a path. Positions can be gathered without a maze, while the other route steps
 * need the active one.
 */
#include "modes/maze/objects/MazeSafeRun.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"
#include "modes/maze/world/MazeArena.h"

#include <cmath>

namespace game::MazeSafeRun {

std::vector<Vector3> PointPositions(const std::vector<Handle<engine::Transform>>& points) {
    std::vector<Vector3> positions;
    for (const Handle<engine::Transform>& point : points) {
        if (point) {
            positions.push_back(point->Position());
        }
    }
    return positions;
}

std::vector<Vector2Int> RouteCells(Vector3 start, const std::vector<Vector3>& points) {
    const MazeArena& arena = *Maze::Active->Arena;
    std::vector<Vector2Int> cells;
    // The start always goes in, so the list is never empty and a caller may take its last cell.
    cells.push_back(arena.WorldToCell(start));
    for (const Vector3& position : points) {
        cells.push_back(arena.WorldToCell(position));
    }
    return cells;
}

int RevealedSteps(const std::vector<Vector2Int>& cells) {
    int step = 0;
    // Counting ends at the first gap: revealed, hidden, revealed gives 1, not 2.
    while (step < static_cast<int>(cells.size()) && Maze::Component().IsStashRevealed(cells[step])) {
        step++;
    }
    return step;
}

std::string CellText(Vector2Int cell) {
    return "(" + std::to_string(cell.X) + ", " + std::to_string(cell.Y) + ")";
}

Routine Walk(engine::Transform& transform, std::vector<Vector2Int> path, float speed, std::function<void(float)> face) {
    for (const Vector2Int cell : path) {
        const Vector3 target = Maze::Active->Arena->CellToWorld(cell);
        // The distance is squared, so 0.0001 means within 0.01 units of the cell.
        while ((target - transform.Position()).SqrMagnitude() > 0.0001f) {
            const Vector3 position = transform.Position();
            // A purely vertical stretch keeps the facing it had.
            if (std::abs(target.X - position.X) > 0.0001f) {
                face(target.X - position.X >= 0.0f ? 1.0f : -1.0f);
            }
            transform.SetPosition(Vector3::MoveTowards(position, target, speed * Time::Delta()));
            co_yield NextFrame;
        }
        // Removes the small remainder, so it does not carry over into the next stretch.
        transform.SetPosition(target);
    }
}

}
