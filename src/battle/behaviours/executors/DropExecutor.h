#pragma once

#include "battle/behaviours/executors/IExecutor.h"
#include "core/math/MinMax.h"

namespace game {

class IUnitDrop;

/// Throws drops from the position of the run. It ends at once; the drops fly on.
class DropExecutor final : public ExecutorBase {
public:
    Ref<IUnitDrop> Items;
    MinMax FallDistance;  ///< 0: the battle's usual distance.
    bool DisableWhileDropping = false;

    Routine Activate(Ref<IExecutorContext> context) override;
};

}
