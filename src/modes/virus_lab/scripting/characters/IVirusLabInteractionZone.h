#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Object.h"

namespace game {

/// Something the hero can interact with once it stands in its zone: a character, a chest, a door, a farm. Of the zones
/// in reach, VirusLabInteractions selects one.
class IVirusLabInteractionZone : public virtual Object {
public:
    virtual Vector2 InteractionPosition() const = 0;
    /// There is something to do here now.
    virtual bool HasInteraction() const = 0;
    virtual void SetSelected(bool selected) = 0;
};

}
