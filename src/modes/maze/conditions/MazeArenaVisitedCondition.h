#pragma once

#include "modes/maze/conditions/IMazeCondition.h"

#include <cstdint>

namespace game {

/// The arena of that index in the group was entered once.
class MazeArenaVisitedCondition final : public IMazeCondition {
public:
    std::int32_t ArenaIndex = 0;

    bool IsMet() const override;
};

}
