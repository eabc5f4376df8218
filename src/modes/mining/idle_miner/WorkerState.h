#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Object.h"

#include <cstdint>
#include <string>

namespace game {

/// What the idle miner saves of one worker. A Position of exactly (0, 0) means the worker was never placed.
class WorkerState final : public Object {
public:
    std::int32_t Level = 1;
    bool IsUnlocked = false;
    std::string CurrentProcessId;  ///< Empty while idle.
    Vector2Int Position;
};

}
