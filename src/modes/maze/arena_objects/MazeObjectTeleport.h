#pragma once

#include "modes/maze/arena_objects/MazeArenaObject.h"
#include "modes/maze/world/MazeTeleportMode.h"

namespace game {

/// The way to the next or the previous arena of the maze: using it reloads the maze scene on that arena.
class MazeObjectTeleport final : public MazeArenaObject, public IMazeInteractable, public IMazePathBlocker {
public:
    using ModeType = MazeTeleportMode;

    ModeType Mode = ModeType::ToNextArena;
    Handle<engine::Transform> QuestArrowAnchor;  ///< Optional.

    ModeType GetMode() const { return Mode; }

    Vector2Int CellPosition() const override { return MazeArenaObject::CellPosition(); }
    bool DestroyIfVisited() const override { return false; }
    Vector3 QuestArrowPosition() const override;
    void Consume() override {}
    Vector3 FacingPosition() const override { return OwnPosition(); }
    bool StopAdjacentToObject() const override { return true; }
    /// Throws for a mode that is neither way.
    bool CanInteract() const override;
    void Interact(Completion onCompleted) override;
    int Level() const override { return 0; }

private:
    int Step() const;
};

}
