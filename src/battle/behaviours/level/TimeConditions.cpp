/*
 * Makes conditions that wait for time to pass. Time and TimeFromBattleVariable compare against the
 * battle's clock, so a battle must be active when they are made and whenever they are asked; Timer
 * reads the time left from a named timer instead.
 */
#include "battle/behaviours/level/TimeConditions.h"

#include "battle/behaviours/executors/BattleVariableExecutors.h"
#include "battle/behaviours/executors/TimerExecutors.h"
#include "battle/runtime/core/Battle.h"
#include "core/values/FloatValue.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

float Now() {
    return Battle::Active->Time;
}

std::string WholeSeconds(float seconds) {
    return std::to_string(Math::ToInt(seconds));
}

}

DESCRIBE(Conditions::Time, IConditionCreator) {
    FIELD(Interval);
}

DESCRIBE(Conditions::TimeFromBattleVariable, IConditionCreator) {
    FIELD(Variable);
}

DESCRIBE(Conditions::Timer, IConditionCreator) {
    FIELD(Name);
}

namespace Conditions {

class Time::Instance final : public Condition {
public:
    explicit Instance(float deadline) : _deadline(deadline) {}

    // The deadline is fixed on creation: an Interval of 10 made at 5 gives 15, and the condition
    // is met only after 15, not at it.
    bool IsMet() override { return _deadline < Now(); }
    std::string ValueForDescription() override { return WholeSeconds(_deadline - Now()); }

private:
    float _deadline;
};

Ref<Condition> Time::Create() {
    return New<Instance>(Now() + Interval);
}

class TimeFromBattleVariable::Instance final : public Condition {
public:
    explicit Instance(Ref<FloatValue> interval) : _interval(std::move(interval)) {}

    bool IsMet() override { return _interval && Deadline() < Now(); }
    std::string ValueForDescription() override { return _interval ? WholeSeconds(Deadline() - Now()) : ""; }

private:
    // Worked out anew at each call. Started at 20 with a value of 10 it gives 30; if the variable
    // rises to 15 it gives 35, so a condition that was met can become unmet.
    float Deadline() const { return _startTime + _interval->Value(); }

    float _startTime = Now();
    Ref<FloatValue> _interval;
};

std::vector<std::string> TimeFromBattleVariable::GetBattleVariables() {
    return BattleVariableExecutor::GetBattleVariables();
}

Ref<Condition> TimeFromBattleVariable::Create() {
    // The variable is looked up only here. If it is missing now, adding it later does not help
    // this condition.
    return New<Instance>(Battle::Active->Get<FloatValue>(Variable));
}

class Timer::Instance final : public Condition {
public:
    // The getter already exists here, since member initializers run before the constructor's body.
    explicit Instance(const std::string& name) { _timeLeft->Name = name; }

    bool IsMet() override { return _timeLeft->Get() <= 0.0f; }
    std::string ValueForDescription() override { return WholeSeconds(_timeLeft->Get()); }

private:
    Ref<GetRemainTimeFromTimer> _timeLeft = New<GetRemainTimeFromTimer>();
};

Ref<Condition> Timer::Create() {
    return New<Instance>(Name);
}

}

}
