#pragma once

#include "modes/maze/arena_objects/MazeArenaObject.h"

#include <vector>

namespace game {

/// Contents offered one after another on one cell, for instance several enemies in a row and then a reward. The
/// step reached is saved as the chain progress of its cell; once every step is taken the cell is visited.
class MazeObjectChainSpawner final : public MazeArenaObject, public IMazeInteractable, public IMazePathBlocker {
public:
    std::vector<Ref<MazeBehaviourSpawner>> Sequence;
    int CurrentStep = 0;
    Ref<MazeBehaviour> CurrentBehaviour;
    Handle<engine::SceneObject> CurrentView;

    bool IsCompleted() const { return IsCellVisited(); }

    Vector2Int CellPosition() const override { return MazeArenaObject::CellPosition(); }
    bool DestroyIfVisited() const override { return false; }
    void Load() override;
    void OnGameStarted() override;
    Vector3 FlyFxPosition() const override;
    Vector3 QuestArrowPosition() const override { return GetViewQuestArrowPosition(CurrentView); }
    void Consume() override;
    Vector3 FacingPosition() const override { return OwnPosition(); }
    bool StopAdjacentToObject() const override { return true; }
    bool CanInteract() const override;
    void Interact(Completion onCompleted) override;
    int Level() const override { return CurrentBehaviour ? CurrentBehaviour->PathBlockerLevel() : 0; }

private:
    void WhenDestroyed() override;
    void SpawnCurrent();
};

}
