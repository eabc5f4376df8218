/*
 * Combines executors into scripts: in order, side by side, repeated, on a condition, or as plain
 * waits. Where a child is waited for directly, its routine is yielded from Activate and runs
 * inside the parent's. Where runs may overlap, they are launched on their own through Run, and
 * OverlappingRuns counts those that have not completed if the parent has to wait for them.
 */
#include "battle/behaviours/executors/FlowExecutors.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "core/pools/PooledMemory.h"
#include "core/routines/Wait.h"
#include "core/values/IValueGetter.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace game {

namespace {

/// Runs that were started side by side. Each run's completion holds a handle, small enough to be kept inside the
/// callback: the routine that waits keeps the record, and a run that ends after it has nobody left to tell.
class OverlappingRuns final : public virtual Object, public PooledMemory<OverlappingRuns> {
public:
    void Start(IExecutor& executor, const Ref<IExecutorContext>& context) {
        ++_running;
        executor.Run(context, [runs = Handle<OverlappingRuns>(this)] {
            if (runs) {
                --runs->_running;
            }
        });
    }

    Routine WaitForAll() {
        // The count is polled, so the end is noticed at the next fixed step after the last run
        // completes. With nothing running, this returns without a wait.
        while (_running > 0) {
            co_yield NextFixedStep;
        }
    }

private:
    int _running = 0;
};

}

DESCRIBE(SequenceExecutor, ExecutorBase) {
    FIELD(Executors);
}

DESCRIBE(ParallelExecutor, ExecutorBase) {
    FIELD(Executors);
}

DESCRIBE(RepeatExecutor, ExecutorBase) {
    FIELD(Executor);
    FIELD(Repeat);
}

DESCRIBE(RepeatByTimeExecutor, ExecutorBase) {
    FIELD(Executor);
    FIELD(IsTimeRepeat);
    FIELD(Repeat).Optional();
    FIELD(TimeInterval).Optional();
}

DESCRIBE(ByConditionExecutor, ExecutorBase) {
    FIELD(Condition);
    FIELD(Executor);
}

DESCRIBE(WaitTimeExecutor, ExecutorBase) {
    FIELD(Time);
}

DESCRIBE(WaitTimeValueExecutor, ExecutorBase) {
    FIELD(Time);
}

Routine SequenceExecutor::Activate(Ref<IExecutorContext> context) {
    for (const Ref<IExecutor>& executor : Executors) {
        // Set before each step, not once, because other runs may have set their own context while
        // the previous step was waiting.
        EvaluationContext::SetCurrent(context->Context());
        co_yield executor->Activate(context);
    }
}

Routine ParallelExecutor::Activate(Ref<IExecutorContext> context) {
    const Ref<OverlappingRuns> runs = New<OverlappingRuns>();
    for (const Ref<IExecutor>& executor : Executors) {
        runs->Start(*executor, context);
    }
    co_yield runs->WaitForAll();
}

Routine RepeatExecutor::Activate(Ref<IExecutorContext> context) {
    const Ref<OverlappingRuns> runs = New<OverlappingRuns>();
    // Repeat is read once, before the first start. A count of zero or less starts nothing, and the
    // wait below ends at once.
    const int count = Math::ToInt(Repeat->Get());
    for (int run = 0; run < count; ++run) {
        runs->Start(*Executor, context);
    }
    co_yield runs->WaitForAll();
}

Routine RepeatByTimeExecutor::Activate(Ref<IExecutorContext> context) {
    const bool infinite = !Repeat;
    float left = infinite ? 0.0f : Repeat->Get();
    const float interval = TimeInterval ? TimeInterval->Get() : 0.0f;
    // A missing, zero or negative interval becomes one fixed step, so the loop always has a real
    // wait between two starts.
    const float cycleTime = interval > 0.0f ? interval : Time::FixedStep;
    while (infinite || left > 0.0f) {
        Executor->Run(context);
        co_yield Wait::InFixedUpdate(cycleTime);
        // With Repeat 3 and an interval of 0.5, a time repeat starts six runs, at 0 to 2.5
        // seconds, and a count starts three. A fraction rounds up: a count of 2.5 also gives three
        // runs. An infinite repeat ignores this value.
        left -= IsTimeRepeat ? cycleTime : 1.0f;
    }
}

Routine ByConditionExecutor::Activate(Ref<IExecutorContext> context) {
    // Tested once, at the start. If it is not met, the routine ends without a wait.
    if (Condition->IsMet(*context)) {
        co_yield Executor->Activate(context);
    }
}

Routine WaitTimeExecutor::Activate(Ref<IExecutorContext> context) {
    co_yield Wait::InFixedUpdate(Time);
}

Routine WaitTimeValueExecutor::Activate(Ref<IExecutorContext> context) {
    co_yield Wait::InFixedUpdate(Time->Get());
}

}
