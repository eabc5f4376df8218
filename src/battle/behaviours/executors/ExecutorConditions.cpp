/*
 * Asks the arena of the active battle about the position of the run, with ToCollider as the
 * clearance.
 */
#include "battle/behaviours/executors/ExecutorConditions.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/core/Battle.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ExecutorConditions::IsPointInsideArea, IExecutorCondition) {
    FIELD(ToCollider);
}

// Battle::Active and its Arena are used unchecked, so this needs a running battle.
bool ExecutorConditions::IsPointInsideArea::IsMet(IExecutorContext& context) {
    const Vector2 point = context.Position();
    return Battle::Active->Arena->IsPointInsideArea(point.X, point.Y, ToCollider, false);
}

}
