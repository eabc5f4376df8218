#pragma once

#include "battle/behaviours/executors/IExecutor.h"

#include <vector>

namespace game {

class IValueGetter;

/// Runs its executors one after another, each with the evaluation context of the run set anew.
class SequenceExecutor final : public ExecutorBase {
public:
    std::vector<Ref<IExecutor>> Executors;

    Routine Activate(Ref<IExecutorContext> context) override;
};

/// Starts all its executors at once and ends when the last has.
class ParallelExecutor final : public ExecutorBase {
public:
    std::vector<Ref<IExecutor>> Executors;

    Routine Activate(Ref<IExecutorContext> context) override;
};

/// Starts Repeat overlapping runs at once and ends when the last has.
class RepeatExecutor final : public ExecutorBase {
public:
    Ref<IExecutor> Executor;
    Ref<IValueGetter> Repeat;

    Routine Activate(Ref<IExecutorContext> context) override;
};

/// Starts a run at every interval, without waiting for the runs. It ends one interval after the last start.
class RepeatByTimeExecutor final : public ExecutorBase {
public:
    Ref<IExecutor> Executor;
    bool IsTimeRepeat = false;       ///< Repeat is a duration in seconds, not a number of runs.
    Ref<IValueGetter> Repeat;        ///< None: for the rest of the battle.
    Ref<IValueGetter> TimeInterval;  ///< Seconds. None: every step.

    Routine Activate(Ref<IExecutorContext> context) override;
};

/// Runs its executor only if the condition is met.
class ByConditionExecutor final : public ExecutorBase {
public:
    Ref<IExecutorCondition> Condition;
    Ref<IExecutor> Executor;

    Routine Activate(Ref<IExecutorContext> context) override;
};

/// Waits a fixed number of seconds.
class WaitTimeExecutor final : public ExecutorBase {
public:
    float Time = 0.0f;

    Routine Activate(Ref<IExecutorContext> context) override;
};

/// Waits a number of seconds that is worked out when the wait begins.
class WaitTimeValueExecutor final : public ExecutorBase {
public:
    Ref<IValueGetter> Time;

    Routine Activate(Ref<IExecutorContext> context) override;
};

}
