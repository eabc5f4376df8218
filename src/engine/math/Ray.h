#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// A half-line in the world.
struct Ray {
    Vector3 Origin;
    Vector3 Direction;  ///< Of unit length.

    Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

}
