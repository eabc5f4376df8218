#pragma once

#include "engine/math/Vector2.h"

namespace game {

/// The cells an obstacle of the arena template covers.
class IdleMinerObstacleConfig final {
public:
    Vector2Int Size{1, 1};
};

}
