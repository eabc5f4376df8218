#pragma once

#include "engine/object/Object.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class VirusLabFocusTarget;

/// A world object that the camera and the arrow can be sent to.
class IVirusLabFocusSource : public virtual Object {
public:
    virtual VirusLabFocusTarget GetFocusTarget() const = 0;
};

}
