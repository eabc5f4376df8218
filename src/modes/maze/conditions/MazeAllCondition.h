#pragma once

#include "modes/maze/conditions/IMazeCondition.h"

#include <vector>

namespace game {

/// Every entry is met or empty; an empty list is met. Stops at the first entry that is not met.
class MazeAllCondition final : public IMazeCondition {
public:
    std::vector<Ref<IMazeCondition>> Conditions;

    bool IsMet() const override;
};

}
