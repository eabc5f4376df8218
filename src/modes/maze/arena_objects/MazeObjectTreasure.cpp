/*
 * Handles a two-step treasure: the first Interact digs it up and spawns its loot, later ones are
 * passed to that loot. Consume counts the treasure and finishes the cell, so it is counted when
 * the loot is taken, not when it is dug up. Load brings back loot that was dug up but not taken.
 */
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
        // The empty handle means that no parent is given for the loot.
        SpawnLoot(Loot, {}, LootBehaviour, LootView);
    }
}

void MazeObjectTreasure::OnGameStarted() {
    StartLoot();
}

Vector3 MazeObjectTreasure::QuestArrowPosition() const {
    return LootOrQuestArrowPosition(QuestArrowAnchor ? QuestArrowAnchor->Position() : OwnPosition());
}

bool MazeObjectTreasure::CanInteract() const {
    return CanInteractWithStash();
}

void MazeObjectTreasure::Interact(Completion onCompleted) {
    if (IsDugUp()) {
        InteractThrough(LootBehaviour, std::move(onCompleted));
        return;
    }
    MarkStashRevealed();
    SpawnLoot(Loot, {}, LootBehaviour, LootView);
    if (LootBehaviour) {
        ApplyVisualState();
        // OnGameStarted has already run for the treasure, so new loot is started by hand.
        LootBehaviour->OnGameStarted();
    } else {
        // With nothing to take, digging up finishes the treasure in the same step; Consume also
        // updates the views.
        Consume();
    }
    onCompleted(true);
}

void MazeObjectTreasure::Consume() {
    Maze::Active->OnEntityCollected(MazeCollectEntityType::Treasure);
    TakeLoot();
    ApplyVisualState();
}

}
