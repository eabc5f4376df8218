#pragma once

#include "core/values/IValueGetter.h"
#include "core/values/Value.h"

namespace game {

class RollbackChainBonusConfig;

namespace ValueGetters {

/// The current player's value of one rollback-chain bonus at its level in the run; 0 while it is not active.
class RollbackBonusValue final : public IValueGetter {
public:
    Ref<RollbackChainBonusConfig> Bonus;

    float Get() override;
};

}

/// The same bonus value as a node of the value graph.
class RollbackBonusValue final : public ValueFloatWithoutInputs {
public:
    Ref<RollbackChainBonusConfig> Bonus;

    float Get() override;
};

}
