/*
 * Plays a sequence of spawners on one cell, one content at a time. Load resumes at the saved step,
 * and interactions go to the current behaviour. When that content is taken, Consume removes it,
 * then either saves the next step and spawns it or closes the cell for good.
 */
#include "modes/maze/arena_objects/MazeObjectChainSpawner.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "modes/maze/state/MazeCollectEntityType.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

namespace game {

DESCRIBE(MazeObjectChainSpawner, MazeObject) {
    FIELD(Sequence);
}

void MazeObjectChainSpawner::Load() {
    if (IsCompleted()) {
        return;
    }
    CurrentStep = Maze::Component().GetChainProgress(CellPosition());
    SpawnCurrent();
}

void MazeObjectChainSpawner::SpawnCurrent() {
    // A step outside the sequence or an empty slot spawns nothing, and the cell then has nothing
    // to interact with.
    if (CurrentStep < 0 || CurrentStep >= static_cast<int>(Sequence.size()) || !Sequence[CurrentStep]) {
        return;
    }
    SpawnLoot(Sequence[CurrentStep], Handle<engine::Transform>(&GetTransform()), CurrentBehaviour, CurrentView);
}

void MazeObjectChainSpawner::OnGameStarted() {
    if (IsCompleted()) {
        RemoveFromPathBlockers();
        return;
    }
    if (CurrentBehaviour) {
        CurrentBehaviour->OnGameStarted();
    }
}

Vector3 MazeObjectChainSpawner::FlyFxPosition() const {
    return CurrentView ? CurrentView->GetTransform().Position() : OwnPosition();
}

bool MazeObjectChainSpawner::CanInteract() const {
    return !IsCompleted() && CurrentBehaviour && CurrentBehaviour->CanInteract();
}

void MazeObjectChainSpawner::Interact(Completion onCompleted) {
    InteractThrough(CurrentBehaviour, std::move(onCompleted));
}

void MazeObjectChainSpawner::Consume() {
    DespawnLoot(CurrentBehaviour, CurrentView);
    CurrentStep++;
    // With 3 contents, taking step 1 saves step 2 and spawns it; taking step 2 gives 3, so the
    // progress is cleared and the visited flag replaces it.
    if (CurrentStep >= static_cast<int>(Sequence.size())) {
        Maze::Component().ClearChainProgress(CellPosition());
        MarkCellVisited();
        RemoveFromPathBlockers();
        Maze::Active->OnEntityCollected(MazeCollectEntityType::Arena);
        return;
    }
    Maze::Component().SetChainProgress(CellPosition(), CurrentStep);
    SpawnCurrent();
    // The game's own start has passed for contents spawned here, so they are started by hand.
    if (CurrentBehaviour) {
        CurrentBehaviour->OnGameStarted();
    }
}

void MazeObjectChainSpawner::WhenDestroyed() {
    if (CurrentBehaviour) {
        CurrentBehaviour->Dispose();
    }
}

}
