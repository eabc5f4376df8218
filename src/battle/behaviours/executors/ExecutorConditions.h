#pragma once

#include "battle/behaviours/executors/IExecutor.h"

namespace game::ExecutorConditions {

/// Met when the position of the run lies in the arena's spawn area.
class IsPointInsideArea final : public IExecutorCondition {
public:
    float ToCollider = 0.0f;  ///< The least distance from obstacles.

    bool IsMet(IExecutorContext& context) override;
};

}
