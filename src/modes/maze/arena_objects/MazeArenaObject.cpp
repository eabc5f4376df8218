/*
 * Gives maze objects their position, their cell's saved marks and the handling of their loot. The
 * transform's world position is converted to an arena cell, and that cell is the key under which
 * the maze component reads and writes the visited and revealed marks. Loot is a behaviour and a
 * view held in two references of the caller, which SpawnLoot fills and DespawnLoot empties.
 */
#include "modes/maze/arena_objects/MazeArenaObject.h"

#include "engine/scene/SceneObject.h"
#include "modes/maze/arena_objects/IMazeQuestArrowSource.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"
#include "modes/maze/world/MazeArena.h"

namespace game {

// Callable only while a maze is active; CellPosition and the four methods for cell marks share
// this precondition.
MazeArena& MazeArenaObject::Arena() const {
    return *Maze::Active->Arena;
}

Vector2Int MazeArenaObject::CellPosition() const {
    return Arena().WorldToCell(OwnPosition());
}

Handle<engine::Transform> MazeArenaObject::Transform() const {
    return Handle<engine::Transform>(&GetTransform());
}

Vector3 MazeArenaObject::OwnPosition() const {
    return GetTransform().Position();
}

Vector3 MazeArenaObject::FlyFxPosition() const {
    return OwnPosition();
}

Vector3 MazeArenaObject::QuestArrowPosition() const {
    return OwnPosition();
}

void MazeArenaObject::InteractThrough(const Ref<MazeBehaviour>& behaviour, MazeInteractionCompleted onCompleted) {
    // The callback still runs, with false, so a caller waiting for the interaction to end is not
    // left hanging.
    if (!behaviour) {
        onCompleted(false);
        return;
    }
    behaviour->Interact(std::move(onCompleted));
}

Vector3 MazeArenaObject::GetViewQuestArrowPosition(const Handle<engine::SceneObject>& view) const {
    if (!view) {
        return OwnPosition();
    }
    // The first component that is an arrow source decides; a view without one is pointed at by its
    // own position.
    for (const Ref<Component>& component : view->Components()) {
        if (const auto* source = dynamic_cast<const IMazeQuestArrowSource*>(component.Get())) {
            return source->QuestArrowPosition();
        }
    }
    return view->GetTransform().Position();
}

bool MazeArenaObject::IsCellVisited() const {
    return Maze::Component().IsCellVisited(CellPosition());
}

bool MazeArenaObject::IsStashRevealed() const {
    return Maze::Component().IsStashRevealed(CellPosition());
}

void MazeArenaObject::MarkCellVisited() const {
    Maze::Component().MarkCellVisited(CellPosition());
}

void MazeArenaObject::MarkStashRevealed() const {
    Maze::Component().MarkStashRevealed(CellPosition());
}

void MazeArenaObject::RemoveFromPathBlockers() {
    if (Maze::Active) {
        Maze::Active->RemoveObject(Handle<MazeObject>(this));
    }
}

void MazeArenaObject::SpawnLoot(const Ref<MazeBehaviourSpawner>& loot, const Handle<engine::Transform>& parent,
                                Ref<MazeBehaviour>& behaviour, Handle<engine::SceneObject>& view) {
    // Without loot both references keep what they held.
    if (!loot) {
        return;
    }
    const MazeBehaviourPair pair = loot->Spawn(*this, parent);
    behaviour = pair.Behaviour;
    view = pair.View;
}

void MazeArenaObject::DespawnLoot(Ref<MazeBehaviour>& behaviour, Handle<engine::SceneObject>& view) {
    if (behaviour) {
        behaviour->Dispose();
    }
    if (view) {
        engine::Destroy(view);
    }
    // With both references cleared, a second call finds nothing to dispose or destroy.
    behaviour = nullptr;
    view = {};
}

}
