#pragma once

#include "modes/maze/arena_objects/MazeArenaObject.h"

namespace game {

/// A buried treasure: dug up first, then its loot shows on the cell until taken.
class MazeObjectTreasure final : public MazeArenaObject, public IMazeInteractable, public IMazePathBlocker {
public:
    Handle<engine::SceneObject> HiddenView;      ///< Optional.
    Handle<engine::SceneObject> RevealedView;    ///< Optional.
    Handle<engine::Transform> QuestArrowAnchor;  ///< Optional.
    Ref<MazeBehaviourSpawner> Loot;              ///< Optional.
    Ref<MazeBehaviour> LootBehaviour;
    Handle<engine::SceneObject> LootView;

    bool IsDugUp() const { return IsStashRevealed(); }
    bool IsConsumed() const { return IsCellVisited(); }

    Vector2Int CellPosition() const override { return MazeArenaObject::CellPosition(); }
    bool DestroyIfVisited() const override { return false; }
    void Load() override;
    void OnGameStarted() override;
    Vector3 FlyFxPosition() const override;
    Vector3 QuestArrowPosition() const override;
    void Consume() override;
    Vector3 FacingPosition() const override { return OwnPosition(); }
    bool StopAdjacentToObject() const override { return true; }
    bool CanInteract() const override;
    void Interact(Completion onCompleted) override;
    int Level() const override { return 0; }

private:
    void WhenDestroyed() override;
    void ApplyVisualState();
};

}
