#include "modes/maze/arena_objects/MazeObjectTreasure.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "modes/maze/state/MazeCollectEntityType.h"
#include "modes/maze/world/Maze.h"

namespace game {

DESCRIBE(MazeObjectTreasure, MazeObject) {
    FIELD(HiddenView).Optional();
    FIELD(RevealedView).Optional();
    FIELD(QuestArrowAnchor).Optional();
    FIELD(Loot).Optional();
}

void MazeObjectTreasure::ApplyVisualState() {
    const bool dugUp = IsDugUp();
    if (HiddenView) {
        HiddenView->SetActive(!dugUp);
    }
    if (RevealedView) {
        RevealedView->SetActive(dugUp);
    }
}

void MazeObjectTreasure::Load() {
    ApplyVisualState();
    if (IsDugUp() && !IsConsumed()) {
        SpawnLoot(Loot, {}, LootBehaviour, LootView);
    }
}

void MazeObjectTreasure::OnGameStarted() {
    if (IsConsumed()) {
        RemoveFromPathBlockers();
    }
    if (LootBehaviour) {
        LootBehaviour->OnGameStarted();
    }
}

Vector3 MazeObjectTreasure::FlyFxPosition() const {
    return LootView ? LootView->GetTransform().Position() : OwnPosition();
}

Vector3 MazeObjectTreasure::QuestArrowPosition() const {
    if (LootView) {
        return GetViewQuestArrowPosition(LootView);
    }
    return QuestArrowAnchor ? QuestArrowAnchor->Position() : OwnPosition();
}

bool MazeObjectTreasure::CanInteract() const {
    if (!IsDugUp()) {
        return true;
    }
    if (IsConsumed()) {
        return false;
    }
    return LootBehaviour && LootBehaviour->CanInteract();
}

void MazeObjectTreasure::Interact(Completion onCompleted) {
    if (IsDugUp()) {
        if (!LootBehaviour) {
            onCompleted(false);
            return;
        }
        LootBehaviour->Interact(std::move(onCompleted));
        return;
    }
    MarkStashRevealed();
    SpawnLoot(Loot, {}, LootBehaviour, LootView);
    if (LootBehaviour) {
        ApplyVisualState();
        LootBehaviour->OnGameStarted();
    } else {
        Consume();
    }
    onCompleted(true);
}

void MazeObjectTreasure::Consume() {
    Maze::Active->OnEntityCollected(MazeCollectEntityType::Treasure);
    MarkCellVisited();
    RemoveFromPathBlockers();
    DespawnLoot(LootBehaviour, LootView);
    ApplyVisualState();
}

void MazeObjectTreasure::WhenDestroyed() {
    if (LootBehaviour) {
        LootBehaviour->Dispose();
    }
}

}
