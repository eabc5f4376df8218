#pragma once

#include "battle/behaviours/tasks/UnitTasks.h"

namespace game {

namespace Tasks::Conditions {

/// Nothing holds the unit's attack lock.
class CheckAttackNotLocked final : public UnitConditionTask {
public:
    std::string NodeText() const override { return "attack not locked"; }

private:
    bool OnCheck() override;
};

/// Compares the unit's distance to the hero with a number.
class CheckDistanceToHero final : public UnitConditionTask {
public:
    Comparison checkType = Comparison::EqualTo;
    TreeParameter<float> valueB;
    float differenceThreshold = 0.05f;

    std::string NodeText() const override;

private:
    bool OnCheck() override;
};

/// Compares the unit's health with a percentage of its maximum.
class CheckHealthPercent final : public UnitConditionTask {
public:
    Comparison CheckType = Comparison::EqualTo;
    TreeParameter<float> Health;
    float differenceThreshold = 0.05f;  ///< A fraction, not a percentage.

    std::string NodeText() const override;

private:
    bool OnCheck() override;
};

/// One of the unit's timers has run out, or was never set.
class CheckTimer final : public UnitConditionTask {
public:
    TreeParameter<std::string> Id;

    std::string NodeText() const override;

private:
    bool OnCheck() override;
};

/// Whether the unit's target moves is as given. False without a target.
class IsHeroMoving final : public UnitConditionTask {
public:
    TreeParameter<bool> Value = {true};

    std::string NodeText() const override;

private:
    bool OnCheck() override;
};

/// Whether the unit moves is as given.
class IsMoving final : public UnitConditionTask {
public:
    TreeParameter<bool> Value = {true};

    std::string NodeText() const override;

private:
    bool OnCheck() override;
};

}

}
