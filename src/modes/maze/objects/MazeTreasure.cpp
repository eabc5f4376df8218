/*
 * Tracks a treasure by two marks on its cell: a revealed stash means it was opened, a visited cell
 * means its loot is gone. The views and the right to interact follow the first mark alone.
 */
#include "modes/maze/objects/MazeTreasure.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

namespace game {

DESCRIBE(MazeTreasure, MazeObject) {
    FIELD(LootTemplate).Optional();
    FIELD(DisguisedView).Optional();
    FIELD(UsedView).Optional();
}

void MazeTreasure::ApplyVisualState() {
    const bool revealed = IsStashRevealed();
    if (DisguisedView) {
        DisguisedView->SetActive(!revealed);
    }
    if (UsedView) {
        UsedView->SetActive(revealed);
    }
}

void MazeTreasure::Load() {
    ApplyVisualState();
}

void MazeTreasure::OnGameStarted() {
    if (!IsStashRevealed()) {
        return;
    }
    Maze::Active->RemoveObject(Handle<MazeObject>(this));
    // Opened but not visited means the loot was left lying, so it is spawned again.
    if (!Maze::Component().IsCellVisited(CellPosition())) {
        SpawnLoot();
    }
}

void MazeTreasure::Interact(Completion onCompleted) {
    if (IsStashRevealed()) {
        onCompleted(false);
        return;
    }
    // The mark comes before the refresh, because ApplyVisualState reads it back to choose the
    // view.
    Maze::Component().MarkStashRevealed(CellPosition());
    ApplyVisualState();
    // Only the maze lets go of the treasure; its scene object stays to show the used view.
    Maze::Active->RemoveObject(Handle<MazeObject>(this));
    SpawnLoot();
    onCompleted(true);
}

void MazeTreasure::SpawnLoot() {
    if (!LootTemplate) {
        return;
    }
    const engine::Transform& own = GetTransform();
    Maze::Active->SpawnObject(LootTemplate, own.Position(), own.Rotation(), own.Parent());
}

}
