#pragma once

#include "modes/maze/arena_objects/MazeArenaObject.h"

namespace game {

/// A pedestal that shows an item standing in the scene; the pedestal stays once the item is taken.
class MazeObjectPedestal final : public MazeArenaObject, public IMazeInteractable, public IMazePathBlocker {
public:
    Ref<MazeBehaviourCreator> Creator;
    Ref<MazeBehaviour> LootBehaviour;
    Handle<engine::SceneObject> LootView;

    bool IsConsumed() const { return IsCellVisited(); }

    Vector2Int CellPosition() const override { return MazeArenaObject::CellPosition(); }
    bool DestroyIfVisited() const override { return false; }
    void OnGameStarted() override;
    Vector3 FlyFxPosition() const override;
    Vector3 QuestArrowPosition() const override { return GetViewQuestArrowPosition(LootView); }
    void Consume() override;
    Vector3 FacingPosition() const override { return OwnPosition(); }
    bool StopAdjacentToObject() const override { return true; }
    bool CanInteract() const override;
    void Interact(Completion onCompleted) override;
    int Level() const override { return LootBehaviour ? LootBehaviour->PathBlockerLevel() : 0; }

private:
    void WhenDestroyed() override;
};

}
