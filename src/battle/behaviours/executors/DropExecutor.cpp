/*
 * Hands the configured items to Drop::CreateInRing, with the position of the run as the centre.
 */
#include "battle/behaviours/executors/DropExecutor.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/effects/IUnitDrop.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(DropExecutor, ExecutorBase) {
    FIELD(Items);
    FIELD(FallDistance);
    FIELD(DisableWhileDropping);
}

// The co_return makes this a coroutine; without a co_yield, the run ends in its first step.
Routine DropExecutor::Activate(Ref<IExecutorContext> context) {
    Drop::CreateInRing(Items, context->Position(), FallDistance, DisableWhileDropping);
    co_return;
}

}
