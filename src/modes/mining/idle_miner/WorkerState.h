#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Object.h"

#include <cstdint>
#include <string>

namespace game {

/// What the idle miner saves of one worker. A save made before IsPlaced was kept marks an unplaced worker by a
/// Position of exactly (0, 0).
class WorkerState final : public Object {
public:
    std::int32_t Level = 1;
    bool IsUnlocked = false;
    std::string CurrentProcessId;  ///< Empty while idle.
    Vector2Int Position;
    bool IsPlaced = false;  ///< Set once the worker stands on a cell, so that the cell (0, 0) is kept too.

    bool WasPlaced() const { return IsPlaced || Position != Vector2Int{}; }
    void PlaceAt(Vector2Int cell);
};

}
