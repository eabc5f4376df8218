#pragma once

#include "modes/maze/arena_objects/MazeArenaObject.h"

#include <string>
#include <vector>

namespace game {

class MazeSpeechBalloon;

/// A cage with a survivor: opening it rescues the survivor, who thanks the hero and leaves loot behind.
class MazeObjectSurvivorCage final : public MazeArenaObject, public IMazeInteractable, public IMazePathBlocker {
public:
    std::vector<Handle<engine::SceneObject>> CageView;
    Handle<engine::SceneObject> SurvivorView;    ///< Optional.
    Handle<engine::Transform> QuestArrowAnchor;  ///< Optional.
    Handle<MazeSpeechBalloon> Balloon;           ///< Optional.
    std::string RescuedText;                     ///< Text key.
    Ref<MazeBehaviourSpawner> Loot;              ///< Optional.
    Handle<engine::Transform> LootParent;        ///< Optional.
    Ref<MazeBehaviour> LootBehaviour;
    Handle<engine::SceneObject> LootView;

    bool IsRescued() const { return IsStashRevealed(); }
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
    void Rescue();

private:
    void WhenDestroyed() override;
    void ApplyVisualState();
    void OnRescuedBalloonHidden();
};

}
