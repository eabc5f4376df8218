#pragma once

#include "modes/maze/arena_objects/MazeLootHolder.h"

#include <string>
#include <vector>

namespace game {

class MazeSpeechBalloon;

/// A cage with a survivor: opening it rescues the survivor, who thanks the hero and leaves loot behind.
class MazeObjectSurvivorCage final : public MazeLootHolder {
public:
    std::vector<Handle<engine::SceneObject>> CageView;
    Handle<engine::SceneObject> SurvivorView;    ///< Optional.
    Handle<engine::Transform> QuestArrowAnchor;  ///< Optional.
    Handle<MazeSpeechBalloon> Balloon;           ///< Optional.
    std::string RescuedText;                     ///< Text key.
    Ref<MazeBehaviourSpawner> Loot;              ///< Optional.
    Handle<engine::Transform> LootParent;        ///< Optional.

    bool IsRescued() const { return IsStashRevealed(); }
    bool IsConsumed() const { return IsCellVisited(); }

    void Load() override;
    void OnGameStarted() override;
    Vector3 QuestArrowPosition() const override;
    void Consume() override;
    bool CanInteract() const override;
    void Interact(Completion onCompleted) override;
    void Rescue();

private:
    void ApplyVisualState();
    void OnRescuedBalloonHidden();
};

}
