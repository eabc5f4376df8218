#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Object.h"

#include <cstdint>

namespace game {

/// A maze object that stands in the way on its cell. A negative level closes the cell to every path; any other level
/// makes a path through it costly, the more so when the hero's level is below it.
class IMazePathBlocker : public virtual Object {
public:
    virtual std::int32_t Level() const = 0;
    virtual Vector2Int CellPosition() const = 0;
};

}
