/*
 * Writes named float variables of the active battle. Both executors look theirs up by Name when
 * they run, write it once and finish without waiting.
 */
#include "battle/behaviours/executors/BattleVariableExecutors.h"

#include "battle/behaviours/vocabulary/getters/BattleReadings.h"
#include "battle/runtime/core/Battle.h"
#include "core/values/FloatValue.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(BattleVariableExecutor, ExecutorBase) {
    FIELD(Name);
}

DESCRIBE(SetBattleVariableExecutor, BattleVariableExecutor) {
    FIELD(Value);
}

DESCRIBE(AddBattleVariableExecutor, BattleVariableExecutor) {
    FIELD(Add);
}

std::vector<std::string> BattleVariableExecutor::GetBattleVariables() {
    return BattleReadings::VariableNames();
}

FloatValue& BattleVariableExecutor::Variable() const {
    // Looked up on every run and not kept, so the write goes to whichever battle is active then.
    return *Battle::Active->GetOrAdd<FloatValue>(Name);
}

Routine SetBattleVariableExecutor::Activate(Ref<IExecutorContext> context) {
    Variable().SetValue(Value);
    co_return;
}

Routine AddBattleVariableExecutor::Activate(Ref<IExecutorContext> context) {
    FloatValue& variable = Variable();
    // With 2 stored and an Add of -0.5, the variable becomes 1.5.
    variable.SetValue(variable.Value() + Add);
    co_return;
}

}
