#pragma once

#include "battle/behaviours/executors/IExecutor.h"
#include "core/interfaces/IStaticCondition.h"

#include <vector>

namespace game::StaticConditions {

/// A condition without arguments that can also decide a run of an executor, whose context it ignores.
class ForExecutors : public IStaticCondition, public IExecutorCondition {
public:
    using IStaticCondition::IsMet;

    bool IsMet(IExecutorContext& context) final;
};

/// Always met.
class True final : public IStaticCondition {
public:
    bool IsMet() override { return true; }
};

/// Never met.
class False final : public IStaticCondition {
public:
    bool IsMet() override { return false; }
};

/// Met when it has a condition and that is not.
class Not final : public ForExecutors {
public:
    Ref<IStaticCondition> Condition;

    using ForExecutors::IsMet;
    bool IsMet() override;
};

/// Met when some condition is; never when there are none.
class Any final : public ForExecutors {
public:
    std::vector<Ref<IStaticCondition>> Conditions;

    using ForExecutors::IsMet;
    bool IsMet() override;
};

/// Met when every condition is.
class All final : public ForExecutors {
public:
    std::vector<Ref<IStaticCondition>> Conditions;

    using ForExecutors::IsMet;
    bool IsMet() override;
};

}
