/*
 * Creates the pedestal's item when the game starts and removes it once taken. An already consumed
 * pedestal also creates its item, then despawns it in the same call, so Creator runs either way.
 */
#include "modes/maze/arena_objects/MazeObjectPedestal.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(MazeObjectPedestal, MazeObject) {
    FIELD(Creator);
}

void MazeObjectPedestal::OnGameStarted() {
    if (Creator) {
        const MazeBehaviourPair pair = Creator->Create(*this);
        LootBehaviour = pair.Behaviour;
        LootView = pair.View;
    }
    if (LootBehaviour) {
        LootBehaviour->OnGameStarted();
    }
    if (IsConsumed()) {
        DespawnLoot(LootBehaviour, LootView);
    }
}

bool MazeObjectPedestal::CanInteract() const {
    return !IsConsumed() && LootBehaviour && LootBehaviour->CanInteract();
}

void MazeObjectPedestal::Interact(Completion onCompleted) {
    if (!LootBehaviour) {
        onCompleted(false);
        return;
    }
    const Handle<MazeObjectPedestal> self(this);
    LootBehaviour->Interact([self, onCompleted](bool success) {
        // The callback may come after the pedestal is gone, so the handle is tested before
        // Consume, while the caller gets its answer in both cases.
        if (success && self) {
            self->Consume();
        }
        onCompleted(success);
    });
}

void MazeObjectPedestal::Consume() {
    MarkCellVisited();
    DespawnLoot(LootBehaviour, LootView);
}

}
