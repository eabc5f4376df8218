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

Routine DropExecutor::Activate(Ref<IExecutorContext> context) {
    const float nearestShare = FallDistance.Max > 0.0f ? FallDistance.Min / FallDistance.Max : 0.0f;
    Drop::Create(Items, context->Position(), FallDistance.Max, MinMax(nearestShare, 1.0f), DisableWhileDropping);
    co_return;
}

}
