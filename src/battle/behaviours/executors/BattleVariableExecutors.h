#pragma once

#include "battle/behaviours/executors/IExecutor.h"

#include <string>
#include <vector>

namespace game {

class FloatValue;

/// The base of the executors that write a variable of the battle. One that does not exist yet starts at 0.
class BattleVariableExecutor : public ExecutorBase {
public:
    std::string Name;

    /// The names of the configured variables, for authoring.
    static std::vector<std::string> GetBattleVariables();

protected:
    FloatValue& Variable() const;
};

/// Gives a variable a value.
class SetBattleVariableExecutor final : public BattleVariableExecutor {
public:
    float Value = 0.0f;

    Routine Activate(Ref<IExecutorContext> context) override;
};

/// Adds to a variable.
class AddBattleVariableExecutor final : public BattleVariableExecutor {
public:
    float Add = 0.0f;

    Routine Activate(Ref<IExecutorContext> context) override;
};

}
