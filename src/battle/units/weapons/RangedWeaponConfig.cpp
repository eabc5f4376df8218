/*
 * Builds a ranged weapon from its configured parts and supplies the actions that run when it
 * fires. CreateWeapon makes the view, the weapon, its range and its finder in that order, then
 * subscribes the two Apply methods to the weapon's events. CheckContent rejects settings with
 * which the weapon could not find a target or do damage.
 */
#include "battle/units/weapons/RangedWeaponConfig.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IProjectileAction.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/units/weapons/HeroAsTarget.h"
#include "battle/units/weapons/RangedWeapon.h"
#include "battle/units/weapons/UnitTargetsBase.h"
#include "battle/units/weapons/WeaponRangeView.h"
#include "battle/units/weapons/WeaponView.h"
#include "core/values/FloatValue.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(RangedWeaponConfig, WeaponConfig) {
    FIELD(View);
    FIELD(ShowHideWeaponWhileProjectilesActive);
    FIELD(PauseBetweenProjectiles);
    // The optional fields are the ones tested for null before use below; View and FindTarget are
    // used without a test.
    FIELD(ProjectileInitAction).Optional();
    FIELD(OnLaunchProjectileAction).Optional();
    FIELD(RangeView).Optional();
    FIELD(DisableAttackRangeStat);
    FIELD(FindTarget);
    FIELD(UpdateTargetOnLaunchProjectile);
}

Ref<Weapon> RangedWeaponConfig::CreateWeapon(Transform& parent, Handle<Unit> unit, bool handsWeapon) {
    const Handle<WeaponView> view = Instantiate(View, parent);
    const Ref<RangedWeapon> weapon = New<RangedWeapon>(*view, *this, unit, handsWeapon);
    view->AttachWeapon(weapon);

    // One range object is shared by the finder, the range view and the weapon, so a later change
    // of its value needs no separate call to each.
    const Ref<FloatValue> range = New<FloatValue>();
    range->SetValue(GetRange());
    const Ref<IWeaponFindTarget> finder = FindTarget->Create(*weapon, *range);
    if (RangeView) {
        view->AttachRangeView(Instantiate(RangeView, parent));
        view->RangeView->SetRange(*range);
    }
    // The finder needs the weapon to exist and Init needs the finder, which fixes this order.
    // Passing false lets the fire timer keep its progress while there is no target.
    weapon->Init(finder, *range, false);
    weapon->ProjectileInitActions.Add(this, &RangedWeaponConfig::ApplyProjectileInitActions);
    weapon->OnLaunchProjectileAction.Add(this, &RangedWeaponConfig::ApplyLaunchProjectileAction);
    return weapon;
}

void RangedWeaponConfig::ApplyProjectileInitActions(Projectile& projectile,
                                                    const ProjectileInitContext& context) const {
    // Set before the action runs, so that this config's context is the current one while it is
    // applied.
    EvaluationContext::SetCurrent(Context);
    if (ProjectileInitAction) {
        ProjectileInitAction->Apply(projectile, context);
    }
}

void RangedWeaponConfig::ApplyLaunchProjectileAction(Unit& unit, const UnitActionContext& context) const {
    if (OnLaunchProjectileAction) {
        OnLaunchProjectileAction->Apply(unit, context);
    }
}

void RangedWeaponConfig::CheckContent() const {
    const bool looksInRange = Is<UnitTargetsBase>(FindTarget) || Is<HeroAsTarget>(FindTarget);
    // A Range of 0 is refused just for these two kinds of finder, and passes if UseAdvancedRange
    // is set.
    if (looksInRange && !UseAdvancedRange && Range <= 0.0f) {
        Throw("Without a Range the weapon never finds a target");
    }
    if (!ProjectileInitAction && Damage > 0.0f) {
        Throw("Without a ProjectileInitAction such as DamageOnHit, the weapon's hits hurt nobody");
    }
}

}
