#pragma once

#include "engine/object/Object.h"

namespace game {

/// A condition of the maze set in a configuration: when a quest may start, when a quest giver shows. It reads the
/// live world and the saved maze, so it is asked only while the maze scene runs.
class IMazeCondition : public virtual Object {
public:
    virtual bool IsMet() const = 0;
};

}
