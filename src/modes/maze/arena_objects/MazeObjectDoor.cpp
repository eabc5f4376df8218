/*
 * Keeps loot behind a door and lets it be taken once the buttons have opened the door. Load puts
 * the loot in place unless the cell is already visited, OnGameStarted starts it, and Consume marks
 * the cell and removes the loot, so a later Load spawns nothing.
 */
#include "modes/maze/arena_objects/MazeObjectDoor.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "modes/maze/state/MazeCollectEntityType.h"
#include "modes/maze/world/Maze.h"

namespace game {

DESCRIBE(MazeObjectDoor, MazeObjectDoorBase) {
    FIELD(Loot).Optional();
    FIELD(LootParent).Optional();
}

void MazeObjectDoor::Load() {
    ApplyVisualStateOnLoad();
    if (!IsConsumed()) {
        SpawnLoot(Loot, LootParent, LootBehaviour, LootView);
    }
}

void MazeObjectDoor::OnGameStarted() {
    MazeObjectDoorBase::OnGameStarted();
    if (LootBehaviour) {
        LootBehaviour->OnGameStarted();
    }
}

bool MazeObjectDoor::CanInteract() const {
    return IsOpened() && !IsConsumed() && LootBehaviour && LootBehaviour->CanInteract();
}

void MazeObjectDoor::Interact(MazeInteractionCompleted onCompleted) {
    // A refused attempt still answers with false, so the caller isn't left waiting for the
    // callback.
    if (!IsOpened() || IsConsumed()) {
        onCompleted(false);
        return;
    }
    InteractThrough(LootBehaviour, std::move(onCompleted));
}

void MazeObjectDoor::Consume() {
    MarkCellVisited();
    DespawnLoot(LootBehaviour, LootView);
}

void MazeObjectDoor::OnOpened() {
    Maze::Active->OnEntityCollected(MazeCollectEntityType::Door);
}

Vector3 MazeObjectDoor::FacingPosition() const {
    return LootParent ? LootParent->Position() : OwnPosition();
}

Vector3 MazeObjectDoor::QuestArrowPosition() const {
    return LootView ? GetViewQuestArrowPosition(LootView) : CinematicPosition();
}

void MazeObjectDoor::WhenDestroyed() {
    // The base call drops the button subscriptions.
    MazeObjectDoorBase::WhenDestroyed();
    if (LootBehaviour) {
        LootBehaviour->Dispose();
    }
}

}
