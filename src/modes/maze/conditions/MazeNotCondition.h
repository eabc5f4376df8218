#pragma once

#include "modes/maze/conditions/IMazeCondition.h"

namespace game {

/// The inner condition is not met; an empty one counts as met, so its negation is not.
class MazeNotCondition final : public IMazeCondition {
public:
    Ref<IMazeCondition> Condition;

    bool IsMet() const override;
};

}
