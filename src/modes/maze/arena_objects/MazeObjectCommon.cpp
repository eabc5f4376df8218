/*
 * Passes the game's start, the hero's interaction and the path level on to one behaviour, which
 * Load takes from the creator or a caller sets. Consume marks the cell and destroys the object. An
 * empty holder refuses interaction and has level 0.
 */
#include "modes/maze/arena_objects/MazeObjectCommon.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(MazeObjectCommon, MazeObject) {
    FIELD(Creator).Optional();
}

// Does not start the new behaviour: one set after OnGameStarted must be started by the caller.
void MazeObjectCommon::SetBehaviourAndView(Ref<MazeBehaviour> behaviour, Handle<engine::SceneObject> view) {
    DestroyCurrentBehaviour();
    Behaviour = std::move(behaviour);
    View = view;
}

void MazeObjectCommon::DestroyCurrentBehaviour() {
    DespawnLoot(Behaviour, View);
}

void MazeObjectCommon::Load() {
    if (Creator) {
        const MazeBehaviourPair pair = Creator->Create(*this);
        SetBehaviourAndView(pair.Behaviour, pair.View);
    }
}

void MazeObjectCommon::OnGameStarted() {
    if (Behaviour) {
        Behaviour->OnGameStarted();
    }
}

Vector3 MazeObjectCommon::FlyFxPosition() const {
    return View ? View->GetTransform().Position() : OwnPosition();
}

Vector3 MazeObjectCommon::QuestArrowPosition() const {
    return GetViewQuestArrowPosition(View);
}

void MazeObjectCommon::Consume() {
    // The cell is read from the object's position, so it is marked before the object is destroyed.
    MarkCellVisited();
    RemoveFromPathBlockers();
    engine::Destroy(Handle<engine::SceneObject>(&GetSceneObject()));
}

Vector3 MazeObjectCommon::FacingPosition() const {
    return OwnPosition();
}

bool MazeObjectCommon::CanInteract() const {
    return Behaviour && Behaviour->CanInteract();
}

void MazeObjectCommon::Interact(MazeInteractionCompleted onCompleted) {
    InteractThrough(Behaviour, std::move(onCompleted));
}

int MazeObjectCommon::Level() const {
    return Behaviour ? Behaviour->PathBlockerLevel() : 0;
}

void MazeObjectCommon::WhenDestroyed() {
    if (Behaviour) {
        // Lets the behaviour drop what it listens to, such as the hero's level changes, before the
        // reference goes.
        Behaviour->Dispose();
    }
    Behaviour = nullptr;
}

}
