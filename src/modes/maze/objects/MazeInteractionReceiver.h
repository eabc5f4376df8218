#pragma once

#include "engine/scene/Component.h"
#include "modes/maze/world/IMazeInteractable.h"

namespace game {

/// Lets a tap on a separate figure reach the object it stands for. Without one, it answers as an object that cannot
/// be used.
class MazeInteractionReceiver final : public Component, public IMazeInteractable {
public:
    Handle<IMazeInteractable> Interactable;

    void SetInteractable(Handle<IMazeInteractable> interactable) { Interactable = interactable; }

    Vector2Int CellPosition() const override;
    Vector3 FacingPosition() const override;
    bool StopAdjacentToObject() const override;
    bool CanInteract() const override;
    void Interact(Completion onCompleted) override;
};

}
