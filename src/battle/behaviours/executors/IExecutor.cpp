#include "battle/behaviours/executors/IExecutor.h"

#include "battle/runtime/core/Battle.h"
#include "core/routines/BattleRoutineHelper.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

/// A list is a sequence, and a number is a wait of that many seconds.
Json ExpandExecutor(const Json& value) {
    if (value.IsArray()) {
        return Json::MakeObject({{"$type", "SequenceExecutor"}, {"Executors", value}});
    }
    if (value.IsNumber()) {
        return Json::MakeObject({{"$type", "WaitTimeExecutor"}, {"Time", value}});
    }
    return {};
}

/// A pair of numbers is a fixed point.
Json ExpandPositionSelector(const Json& value) {
    if (value.IsArray()) {
        return Json::MakeObject({{"$type", "OverrideExecutorPosition::Point"}, {"Position", value}});
    }
    return {};
}

}

DESCRIBE(IExecutor) {
    type.Shorthand(ExpandExecutor);
}

DESCRIBE(ExecutorBase, IExecutor) {}

DESCRIBE(IPositionSelector) {
    type.Shorthand(ExpandPositionSelector);
}

void ExecutorBase::Run(Ref<IExecutorContext> context, Callback completion) {
    if (Battle::Dirty) {
        return;
    }
    BattleRoutineHelper::LaunchRoutineWithCompletion(Activate(std::move(context)), std::move(completion));
}

}
