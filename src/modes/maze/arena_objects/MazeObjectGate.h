#pragma once

#include "modes/maze/arena_objects/MazeObjectDoorBase.h"

namespace game {

/// A gate across the way: nothing passes its cell until its buttons open it.
class MazeObjectGate final : public MazeObjectDoorBase, public IMazePathBlocker {
public:
    Vector2Int CellPosition() const override { return MazeObjectDoorBase::CellPosition(); }
    /// Impassable while closed.
    int Level() const override { return IsOpened() ? 0 : -1; }
    void OnGameStarted() override;
    void Consume() override {}

protected:
    void OnOpened() override;
};

}
