#pragma once

#include "battle/behaviours/executors/IExecutor.h"
#include "battle/behaviours/level/Condition.h"
#include "battle/runtime/hud/WaveProgressUI.h"

#include <string>

namespace game {

class IValueGetter;

/// The count behind a scripted progress bar. The battle keeps it under the bar's name.
class BattleProgressUIHandler final : public WaveProgressUI::IHandler {
public:
    int Amount = 0;
    int Collected = 0;

    void Update(WaveProgressUI& bar) override;
};

/// Shows a new bar and starts its count at 0. An earlier bar of that name stays, but no longer counts.
class SetProgressUIExecutor final : public ExecutorBase {
public:
    Ref<IValueGetter> Amount;
    std::string Name;
    std::string Description;  ///< A text key.
    Ref<Sprite> Icon;         ///< Optional.

    Routine Activate(Ref<IExecutorContext> context) override;
    void CheckContent() const;
};

/// Counts one up on the bar of that name, if there is one.
class IncrementProgressUIExecutor final : public ExecutorBase {
public:
    std::string Name;

    Routine Activate(Ref<IExecutorContext> context) override;
};

/// Met once the bar of that name exists and is full.
class ProgressUICondition final : public IConditionCreator {
public:
    std::string Name;

    Ref<Condition> Create() override;

private:
    class Instance;
};

}
