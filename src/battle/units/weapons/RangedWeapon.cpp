/*
 * Turns the fire timer of the base class into projectiles, one for each chosen target. TryAttack
 * hands the finder's targets to Attack, which starts the animation; DoAttackEvent leads back to
 * LaunchProjectile, and that starts the Launch routine, which creates the projectiles with an
 * optional pause between them. For a thrown weapon AliveProjectilesCount links both ends, as
 * TryAttack does nothing until it is back at 0. Init must come before the first update, because it
 * supplies the finder and the range.
 */
#include "battle/units/weapons/RangedWeapon.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/core/ProfCountersBattle.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/projectiles/Projectile.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/weapons/RangedWeaponConfig.h"
#include "battle/units/weapons/WeaponAim.h"
#include "battle/units/weapons/WeaponAnimations.h"
#include "battle/units/weapons/WeaponView.h"
#include "core/routines/BattleRoutineHelper.h"
#include "core/routines/Wait.h"
#include "core/values/FloatValue.h"
#include "core/values/IValueGetter.h"
#include "engine/object/Log.h"

namespace game {

namespace {

// A battle without a hero counts as undecided, so weapons go on firing in it; with no active
// battle a running launch stops.
bool IsBattleUndecided() {
    if (!Battle::Active) {
        return false;
    }
    const Ref<Hero>& hero = Battle::Active->Hero;
    return !hero || hero->BattleStats->Result == BattleStats::Results::None;
}

}

RangedWeapon::RangedWeapon(WeaponView& view, RangedWeaponConfig& config, Handle<game::Unit> unit, bool handsWeapon)
    : TimedWeapon(view, config, unit, handsWeapon),
      RangeConfig(config),
      PauseBetweenProjectiles(config.PauseBetweenProjectiles),
      RangedAnimations(New<RangedWeaponAnimations>(*this)) {
    // A clip needs both values; with one missing, ClipSize stays 0 and there is no reload. An
    // infinite or NaN clip size also becomes 0, as no integer stands for it.
    if (config.ClipSize && config.ReloadTime) {
        const float clipSize = config.ClipSize->Get();
        ClipSize = std::isfinite(clipSize) ? Math::ToInt(clipSize) : 0;
        ReloadTime = config.ReloadTime->Get();
    }
}

void RangedWeapon::Init(Ref<IWeaponFindTarget> finder, FloatValue& range, bool resetElapsedTimeWhenNoTarget) {
    TimedWeapon::Init(std::move(finder), range);
    RangedAnimations->DoAttackEvent.Add(this, &RangedWeapon::LaunchProjectile);
    ResetElapsedTimeWhenNoTarget = resetElapsedTimeWhenNoTarget;
}

WeaponAnimations& RangedWeapon::Animations() const {
    return *RangedAnimations;
}

void RangedWeapon::UpdateAim() {
    if (Config->DisableAiming) {
        return;
    }
    const auto scope = Prof::Start(ProfMarkersWeapon::RangedWeaponGetTargets);
    const TargetList& targets = FindTarget->GetTargets(false);
    if (!targets.empty() && !Config->NoAim) {
        AimAt(targets.front());
        return;
    }
    Aim->ResetTargetPoint();
    if (ResetElapsedTimeWhenNoTarget) {
        ElapsedFireTime = 0.0f;
    }
}

void RangedWeapon::TryAttack() {
    const bool isThrown = RangeConfig->ShowHideWeaponWhileProjectilesActive && AliveProjectilesCount > 0;
    if (isThrown || !CanAttack()) {
        return;
    }
    const TargetList& targets = FindTarget->GetTargets(false);
    if (targets.empty()) {
        return;
    }
    const auto scope = Prof::Start(ProfMarkersWeapon::RangedWeaponAttack);
    Attack(++ShootsCount, targets);
    // Attack resets the timer, so the reload is subtracted after it. With a ClipSize of 3, a
    // ReloadTime of 2 and a FireTime of 0.5, the third attack leaves the timer at -2 and the next
    // comes about 2.5 seconds later, unless an instant reload fills the timer.
    if (ClipSize > 0 && ShootsCount >= ClipSize) {
        ShootsCount = 0;
        ElapsedFireTime -= ReloadTime;
    }
}

void RangedWeapon::StopAttack() {
    TimedWeapon::StopAttack();
    if (_launchProjectileRoutine) {
        BattleRoutineHelper::CancelRoutine(std::exchange(_launchProjectileRoutine, {}));
    }
}

void RangedWeapon::LaunchProjectile(int shootIndex, const std::optional<TargetList>& targets) {
    // The launch's own copy, in the room of the last launch's.
    TargetList chosen = std::exchange(_spareTargets, {});
    // An empty list counts as given and launches nothing; a missing one is an error unless fresh
    // targets are found below.
    bool hasTargets = targets.has_value();
    if (hasTargets) {
        chosen.assign(targets->begin(), targets->end());
    }
    if (RangeConfig->UpdateTargetOnLaunchProjectile) {
        // If nothing is found now, the targets chosen at the start of the attack stay. The copy
        // comes before StartAttack, which may empty the finder's list.
        if (const TargetList& fresh = FindTarget->GetTargets(true); !fresh.empty()) {
            chosen.assign(fresh.begin(), fresh.end());
            hasTargets = true;
        }
        FindTarget->StartAttack();
    }
    if (!hasTargets) {
        Log::Error("LaunchProjectile with empty targets");
        return;
    }
    _launchProjectileRoutine = BattleRoutineHelper::LaunchRoutine(Launch(shootIndex, std::move(chosen)));
}

// The list is taken by value because the routine outlives the call that started it; a reference
// would dangle after the first pause.
Routine RangedWeapon::Launch(int shootIndex, TargetList targets) {
    if (!targets.empty()) {
        RaiseLaunchAction();
    }
    for (size_t i = 0; i < targets.size(); ++i) {
        Vector2 attackPoint;
        // Asked again for each target, since the battle may end during a pause. Three targets with
        // a pause of 0.1 launch at about 0, 0.1 and 0.2 seconds, with no wait after the last.
        if (!IsBattleUndecided() || !TryGetAttackPoint(attackPoint)) {
            break;
        }
        const bool isLast = i + 1 == targets.size();
        const Handle<Projectile> projectile = CreateProjectile(shootIndex, attackPoint, targets[i]);
        if (RangeConfig->ShowHideWeaponWhileProjectilesActive) {
            WaitForProjectile(*projectile, isLast);
        }
        if (PauseBetweenProjectiles > 0.0f && !isLast) {
            co_yield Wait::InFixedUpdate(PauseBetweenProjectiles);
        }
    }
    targets.clear();
    _spareTargets = std::move(targets);
}

Handle<Projectile> RangedWeapon::CreateProjectile(int shootIndex, Vector2 attackPoint,
                                                  const IWeaponFindTarget::Target& target) {
    PROFILED(ProfCountersBattle::CountProjectileLaunched());
    const Ref<EvaluationContext> variables = Config->UseUnitContext && Unit ? Unit->Context : Config->Context;
    const ProjectileInitContext context(Unit, attackPoint, target.Point, target.Unit, this, Config, variables,
                                        shootIndex);
    ApplyShootStatBonuses(shootIndex, context);
    ApplyShootProjectileOverrides(shootIndex, context);
    const Handle<Projectile> projectile = RangeConfig->CreateProjectile(context);

    const auto scope = Prof::Start(ProfMarkersWeapon::RangedWeaponProjectileInit);
    ProjectileInitActions(*projectile, context);
    ApplyShootInitActions(shootIndex, *projectile, context);
    return projectile;
}

void RangedWeapon::WaitForProjectile(Projectile& projectile, bool isLast) {
    ++AliveProjectilesCount;
    if (isLast && View) {
        View->SetActive(false);
    }
    projectile.OnDestroyed.Add(this, &RangedWeapon::HandleProjectileDestroyed);
}

// Runs the destroy handler once for each projectile still counted, which ends the count at 0 with
// the view active. A projectile that raised OnDestroyed afterwards would take the count below 0.
void RangedWeapon::ForgetProjectiles() {
    while (AliveProjectilesCount > 0) {
        HandleProjectileDestroyed();
    }
}

void RangedWeapon::HandleProjectileDestroyed() {
    --AliveProjectilesCount;
    if (View) {
        View->SetActive(true);
    }
}

void RangedWeapon::SetRangeBase(float range) {
    RangeBase = range;
    Range->SetValue(range);
}

void RangedWeapon::SetFirerateMultiplier(float multiplier) {
    TimedWeapon::SetFirerateMultiplier(multiplier);
    // Divides the configured pause, not the current one, so that repeated stat changes don't
    // compound: 0.3 at a multiplier of 1.5 gives 0.2, and a later 2 gives 0.15.
    PauseBetweenProjectiles = RangeConfig->PauseBetweenProjectiles / multiplier;
}

void RangedWeapon::SetRangeMultiplier(float multiplier) {
    if (!RangeConfig->DisableAttackRangeStat) {
        TimedWeapon::SetRangeMultiplier(multiplier);
    }
}

}
