#pragma once

#include "battle/behaviours/components/Setups.h"
#include "battle/behaviours/tasks/UnitTasks.h"

namespace game {

namespace Tasks {

/// A task that works with one of the unit's WeaponSetups.
template <class Task>
class WithWeaponSetup : public Task {
public:
    TreeParameter<std::string> WeaponSetupId;

protected:
    WeaponSetup& Setup() const { return *_setup; }

private:
    std::string OnInit() final { return this->FindSetup(_setup, "Weapon", this->Get(WeaponSetupId)); }

    Handle<WeaponSetup> _setup;
};

}

namespace Tasks::Actions {

/// Gives the setup's weapon the targets that are in range now, even if there are none.
class CollectWeaponTargets final : public WithWeaponSetup<UnitActionTask> {
public:
    std::string NodeText() const override;

private:
    void OnExecute() override;
};

/// The same, but the weapon keeps its old targets when there are none.
class RefreshWeaponTargets final : public WithWeaponSetup<UnitActionTask> {
public:
    std::string NodeText() const override;

private:
    void OnExecute() override;
};

/// Fires once at each of the weapon's targets; fails without any.
class LaunchWeaponProjectiles final : public WithWeaponSetup<RoutineTask> {
public:
    std::string NodeText() const override;

private:
    void OnExecute() override;
    Routine Volley(Ref<WeaponSetup::ProjectileWeapon> weapon, float pause);
};

/// Turns the unit to the weapon's first target; fails without one.
class SetFacingToWeaponTarget final : public WithWeaponSetup<UnitActionTask> {
public:
    std::string NodeText() const override;

private:
    void OnExecute() override;
};

}

namespace Tasks::Conditions {

/// The setup's weapon was given targets.
class CheckWeaponHasTargets final : public WithWeaponSetup<UnitConditionTask> {
public:
    std::string NodeText() const override;

private:
    bool OnCheck() override;
};

}

}
