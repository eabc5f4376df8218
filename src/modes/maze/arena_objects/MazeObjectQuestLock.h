#pragma once

#include "modes/maze/arena_objects/MazeArenaObject.h"

#include <vector>

namespace game {

/// A barrier that closes its cell until a quest is done; opened once, for good.
class MazeObjectQuestLock final : public MazeArenaObject, public IMazePathBlocker {
public:
    std::vector<Handle<engine::SceneObject>> Views;  ///< Shown while closed.

    bool IsOpened() const { return IsCellVisited(); }
    Vector2Int CellPosition() const override { return MazeArenaObject::CellPosition(); }
    bool DestroyIfVisited() const override { return false; }
    int Level() const override { return IsOpened() ? 0 : -1; }
    void Load() override;
    void OnGameStarted() override;
    void Consume() override {}
    void Open();

private:
    void ApplyVisualState();
};

}
