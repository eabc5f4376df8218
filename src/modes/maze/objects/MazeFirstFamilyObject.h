#pragma once

#include "modes/maze/world/IMazeInteractable.h"
#include "modes/maze/world/IMazePathBlocker.h"
#include "modes/maze/world/MazeObject.h"

namespace game {

/// What the self-contained maze objects share: the hero uses them from the next cell, turns to their position, and
/// they weigh on path search with level 0 unless they say otherwise.
class MazeFirstFamilyObject : public MazeObject, public IMazeInteractable, public IMazePathBlocker {
public:
    Vector2Int CellPosition() const override { return MazeObject::CellPosition(); }
    Vector3 FacingPosition() const override;
    bool StopAdjacentToObject() const override { return true; }
    std::int32_t Level() const override { return 0; }

protected:
    /// Takes it off the path blockers, destroys it and marks its cell visited.
    void ConsumeObject();
    void MarkCellVisited() const;
    bool IsStashRevealed() const;
};

}
