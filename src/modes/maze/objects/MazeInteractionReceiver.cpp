/*
 * Passes each question and each use on to the linked object, and gives fixed answers while the
 * link is empty.
 */
#include "modes/maze/objects/MazeInteractionReceiver.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(MazeInteractionReceiver, Component) {
    FIELD(Interactable).Optional();
}

Vector2Int MazeInteractionReceiver::CellPosition() const {
    return Interactable ? Interactable->CellPosition() : Vector2Int{0, 0};
}

Vector3 MazeInteractionReceiver::FacingPosition() const {
    return Interactable ? Interactable->FacingPosition() : Vector3{};
}

bool MazeInteractionReceiver::StopAdjacentToObject() const {
    return Interactable ? Interactable->StopAdjacentToObject() : true;
}

bool MazeInteractionReceiver::CanInteract() const {
    return Interactable && Interactable->CanInteract();
}

void MazeInteractionReceiver::Interact(Completion onCompleted) {
    // The callback runs on this path too, so a caller waiting for the outcome hears false instead
    // of nothing.
    if (!Interactable) {
        onCompleted(false);
        return;
    }
    Interactable->Interact(std::move(onCompleted));
}

}
