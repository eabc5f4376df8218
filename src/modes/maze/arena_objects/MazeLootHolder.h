#pragma once

#include "modes/maze/arena_objects/MazeArenaObject.h"

namespace game {

/// An arena object that blocks its cell and keeps loot on it until the hero takes it: the character, the survivor's
/// cage, the treasure, the titan and the pedestal. It owns that loot's behaviour and view, disposes the behaviour when
/// destroyed, and answers for the cell the way all of them do. The helpers below serve the holders whose loot shows
/// only once their stash is revealed; the pedestal shows its item from the start, stays a blocker once it is taken, and
/// keeps its own answers.
class MazeLootHolder : public MazeArenaObject, public IMazeInteractable, public IMazePathBlocker {
public:
    Ref<MazeBehaviour> LootBehaviour;
    Handle<engine::SceneObject> LootView;

    Vector2Int CellPosition() const override { return MazeArenaObject::CellPosition(); }
    bool DestroyIfVisited() const override { return false; }
    Vector3 FacingPosition() const override { return OwnPosition(); }
    bool StopAdjacentToObject() const override { return true; }
    int Level() const override { return 0; }
    /// Rewards fly from the loot while it lies there.
    Vector3 FlyFxPosition() const override;

protected:
    /// The loot's arrow point while it lies there, else the given one.
    Vector3 LootOrQuestArrowPosition(Vector3 withoutLoot) const;
    /// Before the stash is revealed the hero may always use the holder; after, only while its loot takes him.
    bool CanInteractWithStash() const;
    /// A taken cell stops blocking; loot left lying wakes up.
    void StartLoot();
    /// Marks the cell visited, stops blocking it and removes the loot.
    void TakeLoot();
    void WhenDestroyed() override;
};

}
