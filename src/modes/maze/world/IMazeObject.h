#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/object/Object.h"

namespace engine {
class Transform;
}

namespace game {

/// What the quest focus and the collection effects need of a maze object.
class IMazeObject : public virtual Object {
public:
    virtual Handle<engine::Transform> Transform() const = 0;
    /// Where collection fly effects start.
    virtual Vector3 FlyFxPosition() const = 0;
    /// Where the quest arrow stands over the object.
    virtual Vector3 QuestArrowPosition() const = 0;
    /// The object is used up.
    virtual void Consume() = 0;
};

}
