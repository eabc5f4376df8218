/*
 * Runs a melee weapon that hits through the zone carried by its view. TryAttack passes the targets
 * on to the attack, the animations answer with the start and stop events that Init subscribed to,
 * and StartDamage and StopDamage then set up and end the hit zone. Init must therefore run before
 * the first attack.
 */
#include "battle/units/weapons/MeleeWeapon.h"

#include "battle/units/projectiles/MeleeProjectile.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/weapons/MeleeWeaponConfig.h"
#include "battle/units/weapons/MeleeWeaponView.h"
#include "battle/units/weapons/WeaponAim.h"
#include "battle/units/weapons/WeaponAnimations.h"

namespace game {

MeleeWeapon::MeleeWeapon(MeleeWeaponView& view, MeleeWeaponConfig& config, Handle<game::Unit> unit, bool handsWeapon)
    : TimedWeapon(view, config, unit, handsWeapon),
      MeleeConfig(config),
      ArcAngle(config.ArcAngle),
      AttackFromUnitPosition(config.AttackFromUnitPosition),
      MeleeAnimations(New<MeleeWeaponAnimations>(*this)),
      _meleeView(view) {}

void MeleeWeapon::Init(Ref<IWeaponFindTarget> finder, FloatValue& range) {
    TimedWeapon::Init(std::move(finder), range);
    Aim->SetViewPositionAsUnitPosition(AttackFromUnitPosition);
    MeleeAnimations->SetRange(GetRange());
    MeleeAnimations->SetArcAngle(ArcAngle);
    MeleeAnimations->StartDamageEvent.Add(this, &MeleeWeapon::StartDamage);
    MeleeAnimations->StopDamageEvent.Add(this, &MeleeWeapon::StopDamage);
}

Handle<MeleeProjectile> MeleeWeapon::Projectile() const {
    return _meleeView ? _meleeView->Projectile : nullptr;
}

Handle<MeleeProjectileRangeCompensator> MeleeWeapon::RangeCompensator() const {
    return _meleeView ? _meleeView->RangeCompensator : nullptr;
}

WeaponAnimations& MeleeWeapon::Animations() const {
    return *MeleeAnimations;
}

void MeleeWeapon::UpdateAim() {
    const TargetList& targets = FindTarget->GetTargets(false);
    if (targets.empty()) {
        Aim->ResetTargetPoint();
    } else {
        AimAt(targets.front());
    }
}

void MeleeWeapon::TryAttack() {
    if (!CanAttack()) {
        return;
    }
    // The count grows only when there is a target, so a try that finds nobody uses up no shoot
    // index.
    if (const TargetList& targets = FindTarget->GetTargets(false); !targets.empty()) {
        Attack(++ShootsCount, targets);
    }
}

void MeleeWeapon::StopAttack() {
    TimedWeapon::StopAttack();
    StopDamage();
}

void MeleeWeapon::StartDamage(int shootIndex, const IWeaponFindTarget::Target& target) {
    RaiseLaunchAction();
    // The launch action runs configured effects, and one of them may remove this weapon. The swing
    // then ends here, before the hit zone is touched.
    if (IsRemoved()) {
        return;
    }
    Vector2 attackPoint;
    // The result can be ignored, because a point is written even when it is only a fallback.
    TryGetAttackPoint(attackPoint);
    const ProjectileInitContext context(Unit, attackPoint, target.Point, target.Unit, this, Config, Config->Context);
    ApplyShootStatBonuses(shootIndex, context);

    MeleeProjectile& hitZone = *Projectile();
    hitZone.Init(context, *MeleeConfig);
    ProjectileInitActions(hitZone, context);
    ApplyShootInitActions(shootIndex, hitZone, context);
    // Enabled last, so that the zone starts hitting only once its settings and all init actions
    // are in place.
    hitZone.SetEnabled(true);
}

void MeleeWeapon::StopDamage() {
    // StopAttack comes here too, so there may be no swing under way; once the view is gone there
    // is no zone left to end.
    if (const Handle<MeleeProjectile> hitZone = Projectile()) {
        hitZone->Destroy();
    }
}

void MeleeWeapon::SetRangeMultiplier(float multiplier) {
    TimedWeapon::SetRangeMultiplier(multiplier);
    // The animations were handed the range as a plain number in Init, so a changed one has to be
    // passed on again.
    MeleeAnimations->SetRange(GetRange());
}

}
