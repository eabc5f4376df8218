#pragma once

#include "modes/maze/arena_objects/MazeBehaviour.h"
#include "modes/maze/world/IMazeInteractable.h"
#include "modes/maze/world/IMazeObject.h"
#include "modes/maze/world/IMazePathBlocker.h"
#include "modes/maze/world/MazeObject.h"

namespace game {

class MazeArena;

/// An object standing on a cell of an arena that reacts to the hero: doors, characters, titans, treasures and the
/// plain holders of a behaviour. It keeps no record of its own: its state is the flags of its cell in the current
/// arena's saved data, so two objects on one cell share them.
class MazeArenaObject : public MazeObject, public IMazeObject {
public:
    MazeArena& Arena() const;
    /// Read from the world position each time, so an object that moves changes cell.
    Vector2Int CellPosition() const override;
    Handle<engine::Transform> Transform() const override;
    Vector3 FlyFxPosition() const override;
    Vector3 QuestArrowPosition() const override;

    /// The quest arrow over a view: its arrow source's answer, else its position; the object's own without a view.
    Vector3 GetViewQuestArrowPosition(const Handle<engine::SceneObject>& view) const;

protected:
    Vector3 OwnPosition() const;
    bool IsCellVisited() const;
    bool IsStashRevealed() const;
    void MarkCellVisited() const;
    void MarkStashRevealed() const;
    /// Stops blocking or weighing on its cell.
    void RemoveFromPathBlockers();

    /// Makes the loot of a holder under the parent (under the holder without one); nothing without a spawner.
    void SpawnLoot(const Ref<MazeBehaviourSpawner>& loot, const Handle<engine::Transform>& parent,
                   Ref<MazeBehaviour>& behaviour, Handle<engine::SceneObject>& view);
    /// Disposes the behaviour, destroys the view and clears both.
    static void DespawnLoot(Ref<MazeBehaviour>& behaviour, Handle<engine::SceneObject>& view);
    /// Hands the hero's interaction to the behaviour; without one it fails at once.
    static void InteractThrough(const Ref<MazeBehaviour>& behaviour, MazeInteractionCompleted onCompleted);
};

}
