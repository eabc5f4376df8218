#pragma once

#include "modes/maze/objects/MazeFirstFamilyObject.h"

namespace game {

/// A treasure disguised as something plain: revealed once, it drops its loot on its cell.
class MazeTreasure final : public MazeFirstFamilyObject {
public:
    Handle<MazeObject> LootTemplate;            ///< Optional.
    Handle<engine::SceneObject> DisguisedView;  ///< Optional.
    Handle<engine::SceneObject> UsedView;       ///< Optional.

    bool DestroyIfVisited() const override { return false; }
    void Load() override;
    void OnGameStarted() override;
    bool CanInteract() const override { return !IsStashRevealed(); }
    void Interact(Completion onCompleted) override;

private:
    void ApplyVisualState();
    void SpawnLoot();
};

}
