#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace game {

/// The base of the maze's placed objects. The world loads every active one under the arena when the scene starts:
/// one whose cell was cleared and that goes once visited is destroyed unseen; the others get Load, are registered as
/// path blockers when they are one, and get OnGameStarted once the hero and the camera exist.
class MazeObject : public Component {
public:
    /// The arena grid's cell of the object's position, unless a kind keeps a cell of its own.
    virtual Vector2Int CellPosition() const;
    /// Removed for good once its cell is among the arena's visited cells.
    virtual bool DestroyIfVisited() const { return true; }
    /// Reads the object's state from the saved maze; before the navigation map exists.
    virtual void Load() {}
    /// The world is whole: hero, camera and quests exist.
    virtual void OnGameStarted() {}
};

}
