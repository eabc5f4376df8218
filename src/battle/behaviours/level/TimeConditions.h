#pragma once

#include "battle/behaviours/level/Condition.h"

#include <string>
#include <vector>

namespace game::Conditions {

/// Met once more than Interval seconds have passed. Its value is the whole seconds left.
class Time final : public IConditionCreator {
public:
    float Interval = 0.0f;

    Ref<Condition> Create() override;

private:
    class Instance;
};

/// The same, with the interval in a variable of the battle, which may change meanwhile. Never met without it.
class TimeFromBattleVariable final : public IConditionCreator {
public:
    std::string Variable;

    /// The names of the configured variables, for authoring.
    static std::vector<std::string> GetBattleVariables();

    Ref<Condition> Create() override;

private:
    class Instance;
};

/// Met once a named timer has run out, and also while it has not been set. Its value is the whole seconds left.
class Timer final : public IConditionCreator {
public:
    std::string Name;

    Ref<Condition> Create() override;

private:
    class Instance;
};

}
