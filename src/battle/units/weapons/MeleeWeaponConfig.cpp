/*
 * Turns melee settings into a working weapon and checks them. CreateWeapon instantiates the view,
 * builds the weapon on it, binds a finder and then subscribes this configuration to the weapon's
 * events, so the configured actions run from here for each weapon made from it.
 */
#include "battle/units/weapons/MeleeWeaponConfig.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IProjectileAction.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/units/weapons/MeleeWeapon.h"
#include "battle/units/weapons/MeleeWeaponView.h"
#include "battle/units/weapons/NearestEnemy.h"
#include "core/values/FloatValue.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

namespace {

// The finder's own Create copies these settings into a new object bound to the weapon, so the
// local one may end with this function.
template <class Finder>
Ref<IWeaponFindTarget> CreateFinder(MeleeWeapon& weapon, FloatValue& range) {
    Finder settings;
    settings.TargetsCount = 1;
    settings.AimThroughWalls = true;
    return settings.Create(weapon, range);
}

}

DESCRIBE(MeleeWeaponConfig, WeaponConfig) {
    FIELD(View);
    FIELD(ArcAngle);
    FIELD(AttackFromUnitPosition);
    FIELD(ProjectileInitAction).Optional();
    FIELD(OnLaunchProjectileAction).Optional();
    FIELD(HitCount);
    FIELD(ReduceDamageByHit);
}

Ref<Weapon> MeleeWeaponConfig::CreateWeapon(Transform& parent, Handle<Unit> unit, bool handsWeapon) {
    const Handle<MeleeWeaponView> view = Instantiate(View, parent);
    const Ref<MeleeWeapon> weapon = New<MeleeWeapon>(*view, *this, unit, handsWeapon);
    view->AttachWeapon(weapon);

    // Each weapon gets a range value of its own, so changing it later affects neither this
    // configuration nor other weapons made from it.
    const Ref<FloatValue> range = New<FloatValue>();
    range->SetValue(Range);
    // Decides whether enemies are sought around the owner's body or around the weapon's view.
    const auto createFinder =
        AttackFromUnitPosition ? CreateFinder<NearestEnemyToOwnerUnit> : CreateFinder<NearestEnemy>;
    weapon->Init(createFinder(*weapon, *range), *range);
    weapon->ProjectileInitActions.Add(this, &MeleeWeaponConfig::ApplyProjectileInitActions);
    weapon->OnLaunchProjectileAction.Add(this, &MeleeWeaponConfig::ApplyLaunchProjectileAction);
    return weapon;
}

void MeleeWeaponConfig::ApplyProjectileInitActions(Projectile& projectile, const ProjectileInitContext& context) const {
    // Has to come before the action, which is meant to be evaluated in this configuration's
    // context.
    EvaluationContext::SetCurrent(Context);
    if (ProjectileInitAction) {
        ProjectileInitAction->Apply(projectile, context);
    }
}

void MeleeWeaponConfig::ApplyLaunchProjectileAction(Unit& unit, const UnitActionContext& context) const {
    if (OnLaunchProjectileAction) {
        OnLaunchProjectileAction->Apply(unit, context);
    }
}

// Rejects settings that load but would be useless in battle. A Range of 0 fails. A Damage of 0
// without an init action passes, as with a swing that only serves its launch action.
void MeleeWeaponConfig::CheckContent() const {
    if (Range <= 0.0f) {
        Throw("Without a Range the weapon never finds an enemy");
    }
    if (!ProjectileInitAction && Damage > 0.0f) {
        Throw("Without a ProjectileInitAction such as DamageOnHit, the weapon's hits hurt nobody");
    }
}

}
