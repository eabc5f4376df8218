#pragma once

#include "modes/maze/arena_objects/MazeObjectDoorBase.h"

namespace game {

/// A door that guards loot: once open, the hero walks onto its cell and takes what lies behind it.
class MazeObjectDoor final : public MazeObjectDoorBase, public IMazeInteractable {
public:
    Ref<MazeBehaviourSpawner> Loot;        ///< Optional.
    Handle<engine::Transform> LootParent;  ///< Optional.
    Ref<MazeBehaviour> LootBehaviour;
    Handle<engine::SceneObject> LootView;

    bool IsConsumed() const { return IsCellVisited(); }

    Vector2Int CellPosition() const override { return MazeObjectDoorBase::CellPosition(); }
    void Load() override;
    void OnGameStarted() override;
    bool CanInteract() const override;
    void Interact(MazeInteractionCompleted onCompleted) override;
    void Consume() override;
    Vector3 FacingPosition() const override;
    bool StopAdjacentToObject() const override { return false; }
    Vector3 QuestArrowPosition() const override;

protected:
    void OnOpened() override;
    void WhenDestroyed() override;
};

}
