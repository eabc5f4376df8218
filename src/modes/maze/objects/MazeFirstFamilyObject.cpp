/*
 * Ends a used object's life in the maze and answers state queries for its own cell through the
 * maze component.
 */
#include "modes/maze/objects/MazeFirstFamilyObject.h"

#include "engine/scene/SceneObject.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

namespace game {

Vector3 MazeFirstFamilyObject::FacingPosition() const {
    return GetTransform().Position();
}

void MazeFirstFamilyObject::ConsumeObject() {
    // The cell is read while the object is still whole; the visited mark made after its
    // destruction needs only this copy.
    const Vector2Int cell = CellPosition();
    Maze::Active->RemoveObject(Handle<MazeObject>(this));
    engine::Destroy(Handle<engine::SceneObject>(&GetSceneObject()));
    Maze::Component().MarkCellVisited(cell);
}

void MazeFirstFamilyObject::MarkCellVisited() const {
    Maze::Component().MarkCellVisited(CellPosition());
}

bool MazeFirstFamilyObject::IsStashRevealed() const {
    return Maze::Component().IsStashRevealed(CellPosition());
}

}
