/*
 * Keeps a cell's loot from the start of the game until it is taken, and answers from the cell's
 * saved flags and the loot still present.
 */
#include "modes/maze/arena_objects/MazeLootHolder.h"

#include "engine/scene/SceneObject.h"

namespace game {

Vector3 MazeLootHolder::FlyFxPosition() const {
    return LootView ? LootView->GetTransform().Position() : OwnPosition();
}

Vector3 MazeLootHolder::LootOrQuestArrowPosition(Vector3 withoutLoot) const {
    return LootView ? GetViewQuestArrowPosition(LootView) : withoutLoot;
}

bool MazeLootHolder::CanInteractWithStash() const {
    if (!IsStashRevealed()) {
        return true;
    }
    // A visited cell refuses the hero even if its loot object is still there.
    if (IsCellVisited()) {
        return false;
    }
    return LootBehaviour && LootBehaviour->CanInteract();
}

void MazeLootHolder::StartLoot() {
    if (IsCellVisited()) {
        RemoveFromPathBlockers();
    }
    if (LootBehaviour) {
        LootBehaviour->OnGameStarted();
    }
}

void MazeLootHolder::TakeLoot() {
    MarkCellVisited();
    RemoveFromPathBlockers();
    DespawnLoot(LootBehaviour, LootView);
}

void MazeLootHolder::WhenDestroyed() {
    // Disposed without being cleared; the view is not destroyed here.
    if (LootBehaviour) {
        LootBehaviour->Dispose();
    }
}

}
