#pragma once

#include "battle/behaviours/tasks/UnitTasks.h"
#include "battle/units/unit/DamageType.h"

namespace game {

class ExecutorSetup;

namespace Tasks::Actions {

/// Starts one of the unit's timers.
class SetTimer final : public UnitActionTask {
public:
    TreeParameter<std::string> Id;
    TreeParameter<float> Time;  ///< Seconds.

    std::string NodeText() const override;

private:
    void OnExecute() override;
};

/// Logs an error: for a branch that should never be reached.
class LogError final : public ActionTask {
public:
    TreeParameter<std::string> Message;

private:
    void OnExecute() override;
};

/// Runs the executor of one of the unit's ExecutorSetups. It fails while the unit refuses new status effects.
class RunExecutor final : public UnitActionTask {
public:
    TreeParameter<std::string> ExecutorSetupId;
    TreeParameter<bool> Wait;

    std::string NodeText() const override;

private:
    std::string OnInit() override;
    void OnExecute() override;

    Handle<ExecutorSetup> _setup;
};

/// Hurts the hero, wherever it is.
class DamageHero final : public UnitActionTask {
public:
    bool SelfDamage = true;       ///< By the Damage stat of the enemy's kind, instead of Damage.
    TreeParameter<float> Damage;  ///< Read once.
    TreeParameter<game::DamageType> DamageType;
    float ActualDamage = 0.0f;

private:
    std::string OnInit() override;
    void OnExecute() override;
};

}

}
