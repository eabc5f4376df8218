#pragma once

#include "engine/reflect/TypeInfo.h"

#include <string>

namespace game {

class Condition;
class IConditionCreator;
class IExecutor;

/// A scripted goal of a wave. Every condition and executor is optional.
class GoalConfig final : public virtual Object {
public:
    std::string Id;                          ///< For conditions that ask whether a goal has finished.
    std::string Description;                 ///< A text key; the text may hold {ConditionValue} and {FailValue}.
    bool SideGoal = false;                   ///< Does not hold back the end of the wave.
    Ref<IConditionCreator> TriggerCondtion;  ///< When it becomes active; none: at once.
    Ref<IExecutor> OnActivateExecutor;
    Ref<IConditionCreator> Condtion;  ///< When it completes; none: at once.
    Ref<IExecutor> OnCompleteExecutor;
    Ref<IConditionCreator> FailCondtion;
    bool FailLevel = false;  ///< Its failure loses the wave.
    Ref<IExecutor> OnFailExecutor;
    Ref<IExecutor> OnFailReviveExecutor;  ///< Run when the hero is revived after this goal lost the wave.

    void CheckContent() const;
};

/// The running state of one goal.
class Goal final : public virtual Object {
public:
    enum class States { NotActive, Active, Completed, Failed };

    States State = States::NotActive;
    Ref<GoalConfig> Config;
    Ref<Condition> CurrentCondition;
    Ref<Condition> FailCondition;

    /// Checks the goal at once, so it may already be active or completed on return.
    explicit Goal(Ref<GoalConfig> config);

    /// Updates the conditions, moves on if one is met, and gives the state after that.
    States CheckState();
    /// Makes a failed goal active again, with the conditions that it had.
    void Revive();
    std::string GetDescription() const;

private:
    void SetConditions();
    void DoCompleteCurrentState();
    void DoCompleteFailCondition();
};

}
