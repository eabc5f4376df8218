#pragma once

#include "modes/maze/arena_objects/MazeLootHolder.h"

namespace game {

/// A buried treasure: dug up first, then its loot shows on the cell until taken.
class MazeObjectTreasure final : public MazeLootHolder {
public:
    Handle<engine::SceneObject> HiddenView;      ///< Optional.
    Handle<engine::SceneObject> RevealedView;    ///< Optional.
    Handle<engine::Transform> QuestArrowAnchor;  ///< Optional.
    Ref<MazeBehaviourSpawner> Loot;              ///< Optional.

    bool IsDugUp() const { return IsStashRevealed(); }
    bool IsConsumed() const { return IsCellVisited(); }

    void Load() override;
    void OnGameStarted() override;
    Vector3 QuestArrowPosition() const override;
    void Consume() override;
    bool CanInteract() const override;
    void Interact(Completion onCompleted) override;

private:
    void ApplyVisualState();
};

}
