#pragma once

#include "modes/maze/conditions/IMazeCondition.h"

#include <vector>

namespace game {

/// The list is empty, or some entry is met or empty. Stops at the first that is.
class MazeAnyCondition final : public IMazeCondition {
public:
    std::vector<Ref<IMazeCondition>> Conditions;

    bool IsMet() const override;
};

}
