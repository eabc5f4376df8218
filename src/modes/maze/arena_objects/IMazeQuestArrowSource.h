#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Object.h"

namespace game {

/// A view that knows where over it the quest arrow points.
class IMazeQuestArrowSource : public virtual Object {
public:
    virtual Vector3 QuestArrowPosition() const = 0;
};

}
