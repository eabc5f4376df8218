/*
 * The steps of a weapon attack, which work together through the weapon's Targets. Collecting or
 * refreshing fills that list from the setup's FindTarget; the check, the facing and the launch
 * only read it, so they need one of the first two to have run before.
 */
#include "battle/behaviours/tasks/WeaponSetupTasks.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "core/routines/Wait.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(Tasks::Actions::CollectWeaponTargets, ActionTask) {
    FIELD(WeaponSetupId);
}

DESCRIBE(Tasks::Actions::RefreshWeaponTargets, ActionTask) {
    FIELD(WeaponSetupId);
}

DESCRIBE(Tasks::Actions::LaunchWeaponProjectiles, ActionTask) {
    FIELD(WeaponSetupId);
}

DESCRIBE(Tasks::Actions::SetFacingToWeaponTarget, ActionTask) {
    FIELD(WeaponSetupId);
}

DESCRIBE(Tasks::Conditions::CheckWeaponHasTargets, ConditionTask) {
    FIELD(WeaponSetupId);
}

namespace Tasks::Actions {

std::string CollectWeaponTargets::NodeText() const {
    return Format("Collect {0} targets", WeaponSetupId.ToString());
}

void CollectWeaponTargets::OnExecute() {
    // Replaces the old targets even when nothing was found, and succeeds either way.
    // CheckWeaponHasTargets tells the difference.
    Setup().Weapon->SetTargets(Setup().FindTarget->GetTargets(false));
    EndAction(true);
}

std::string RefreshWeaponTargets::NodeText() const {
    return Format("Refresh {0} targets", WeaponSetupId.ToString());
}

void RefreshWeaponTargets::OnExecute() {
    const std::vector<IWeaponFindTarget::Target>& targets = Setup().FindTarget->GetTargets(false);
    // An empty search keeps the old targets: a weapon with three of them still has three.
    if (!targets.empty()) {
        Setup().Weapon->SetTargets(targets);
    }
    EndAction(true);
}

std::string LaunchWeaponProjectiles::NodeText() const {
    return Format("Launch with {0}", WeaponSetupId.ToString());
}

void LaunchWeaponProjectiles::OnExecute() {
    // Fails before StartAttack, so no attack begins without a target.
    if (Setup().Weapon->Targets.empty()) {
        EndAction(false);
        return;
    }
    Setup().FindTarget->StartAttack();
    // The task lasts as long as the volley. If the tree leaves it earlier, the remaining
    // projectiles are not launched.
    Run(Volley(Setup().Weapon, Setup().PauseBetweenProjectiles));
}

// The parameters are taken by value because the routine lives on after OnExecute returns.
Routine LaunchWeaponProjectiles::Volley(Ref<WeaponSetup::ProjectileWeapon> weapon, float pause) {
    // The size is read again in each step, since the list may change during a pause.
    for (size_t index = 0; index < weapon->Targets.size(); ++index) {
        const IWeaponFindTarget::Target target = weapon->Targets[index];
        weapon->CreateProjectile(target.Point, target.Unit, weapon->GetAttackPoint());
        // Pauses only between projectiles: three targets with a pause of 0.2 take 0.4 seconds, and
        // a single one takes no wait.
        if (index + 1 < weapon->Targets.size()) {
            co_yield Wait::InFixedUpdate(pause);
        }
    }
}

std::string SetFacingToWeaponTarget::NodeText() const {
    return Format("Set facing to {0} targets", WeaponSetupId.ToString());
}

void SetFacingToWeaponTarget::OnExecute() {
    const std::vector<IWeaponFindTarget::Target>& targets = Setup().Weapon->Targets;
    if (!targets.empty()) {
        // Only the first target counts. From (1, 1) to a target at (4, 5) the difference is (3,
        // 4), and the facing becomes (0.6, 0.8).
        Unit().Move->SetFacingDirection((targets.front().Point - Unit().Transform->Position).Normalized());
    }
    EndAction(!targets.empty());
}

}

namespace Tasks::Conditions {

std::string CheckWeaponHasTargets::NodeText() const {
    return Format("{0} has targets", WeaponSetupId.ToString());
}

bool CheckWeaponHasTargets::OnCheck() {
    // Does not search: it tells what the last collecting or refreshing left in the list.
    return !Setup().Weapon->Targets.empty();
}

}

}
