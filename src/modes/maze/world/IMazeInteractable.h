#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Object.h"

#include <functional>

namespace game {

/// A maze object that the hero walks up to and uses. The object calls the completion once, when its interaction is
/// over, with whether it succeeded; the hero takes no orders until then.
class IMazeInteractable : public virtual Object {
public:
    using Completion = std::function<void(bool success)>;

    virtual Vector2Int CellPosition() const = 0;
    /// The world point the hero turns towards.
    virtual Vector3 FacingPosition() const = 0;
    /// The hero's walk ends on the cell before the object's.
    virtual bool StopAdjacentToObject() const = 0;
    virtual bool CanInteract() const = 0;
    virtual void Interact(Completion onCompleted) = 0;
};

}
