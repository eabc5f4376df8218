/*
 * Registers the abstract behaviour makers for reflection and ties a view's interaction receiver to
 * the arena object that answers for it.
 */
#include "modes/maze/arena_objects/MazeBehaviour.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "modes/maze/arena_objects/MazeArenaObject.h"
#include "modes/maze/objects/MazeInteractionReceiver.h"

namespace game {

DESCRIBE(MazeBehaviourCreator) {}

DESCRIBE(MazeBehaviourSpawner) {}

void LinkInteractionReceiver(MazeArenaObject& owner, const Handle<engine::SceneObject>& view) {
    // MazeArenaObject is no IMazeInteractable itself, so the cast asks the concrete owner; one
    // that is not is left unlinked.
    auto* interactable = dynamic_cast<IMazeInteractable*>(&owner);
    if (!interactable || !view) {
        return;
    }
    const Handle<MazeInteractionReceiver> receiver =
        view->GetComponentInChildren<MazeInteractionReceiver>(engine::Inactive::Include);
    if (receiver) {
        receiver->SetInteractable(Handle<IMazeInteractable>(interactable));
    }
}

}
