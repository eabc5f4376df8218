#pragma once

#include "battle/behaviours/level/Condition.h"

#include <string>
#include <vector>

namespace game::Conditions {

/// Met from the start.
class Always final : public IConditionCreator {
public:
    Ref<Condition> Create() override;

private:
    class Instance;
};

/// Met while its condition is not. That one is never told that the goal has moved on.
class Not final : public IConditionCreator {
public:
    Ref<IConditionCreator> Condition;

    Ref<game::Condition> Create() override;

private:
    class Instance;
};

/// Met when all its conditions are, or any of them. In content, a plain list asks for all.
class List final : public IConditionCreator {
public:
    std::vector<Ref<IConditionCreator>> Conditions;
    bool Any = false;

    Ref<Condition> Create() override;

private:
    class Instance;
};

/// Met once another goal of the wave has finished.
class LevelGoalCompleted final : public IConditionCreator {
public:
    std::string Id;
    bool IncludeFailed = false;

    Ref<Condition> Create() override;

private:
    class Instance;
};

}
