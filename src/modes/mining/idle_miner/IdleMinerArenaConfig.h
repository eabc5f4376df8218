#pragma once

#include "engine/reflect/Asset.h"

#include <cstdint>

namespace game {

/// One arena of the idle miner: which way it is dug. Depth is counted from the surface row in this direction.
class IdleMinerArenaConfig final : public Asset {
public:
    enum class DigDirection : std::int32_t { Up = 0, Down = 1 };

    DigDirection Direction = DigDirection::Down;
};

}
