#pragma once

#include "modes/maze/objects/MazeFirstFamilyObject.h"
#include "modes/maze/world/MazeTeleportMode.h"

namespace game {

/// The way to the next or the previous arena; using it reloads the maze scene there.
class MazeTeleport final : public MazeFirstFamilyObject {
public:
    using ModeType = MazeTeleportMode;

    ModeType Mode = ModeType::ToNextArena;

    bool DestroyIfVisited() const override { return false; }
    /// Throws for a mode that is neither way.
    bool CanInteract() const override;
    void Interact(Completion onCompleted) override;

private:
    int Step() const;
};

}
