/*
 * Builds weapons straight from a unit's component entries. Both weapon creators fill a weapon
 * configuration from their own fields, provide a view, join the parts in Assemble and call Init
 * last with a target finder, which shares one range object with the weapon. The third creator
 * makes a watcher that reads the weapon's attack state on each update and stops or frees the unit
 * accordingly.
 */
#include "battle/behaviours/components/InlineWeapons.h"

#include "battle/behaviours/components/MovePause.h"
#include "battle/behaviours/components/UnitAttachments.h"
#include "battle/behaviours/vocabulary/IProjectileAction.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/projectiles/DirectProjectile.h"
#include "battle/units/projectiles/DirectProjectileInit.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/DirectProjectileWeaponConfig.h"
#include "battle/units/weapons/HeroAsTarget.h"
#include "battle/units/weapons/MeleeWeapon.h"
#include "battle/units/weapons/MeleeWeaponConfig.h"
#include "battle/units/weapons/MeleeWeaponView.h"
#include "battle/units/weapons/RangedWeapon.h"
#include "battle/units/weapons/WeaponAnimations.h"
#include "core/values/FloatValue.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

Ref<FloatValue> RangeValue(float range) {
    const auto value = New<FloatValue>();
    value->SetValue(range);
    return value;
}

// Shared by both creators, between construction and Init. The action may be null, as its field is
// optional, and is then not registered.
void Assemble(Weapon& weapon, const Ref<IProjectileInitAction>& initAction) {
    weapon.View->AttachWeapon(weapon);
    if (initAction) {
        weapon.ProjectileInitActions.AddOwned(initAction, &IProjectileInitAction::Apply);
    }
}

void RequireRange(float range) {
    if (range <= 0.0f) {
        Throw("Without a Range the weapon never finds a target");
    }
}

}

DESCRIBE(AddMeleeWeapon, IUnitComponentCreator) {
    FIELD(View);
    FIELD(ArcAngle);
    FIELD(ProjectileInitAction).Optional();
    FIELD(Range);
    FIELD(FireFirstTime);
    FIELD(Firerate);
    FIELD(Damage);
}

Ref<IUpdatable> AddMeleeWeapon::Create(Unit& unit) {
    const Handle<MeleeWeaponView> view = unit.Transform->Instantiate(View);
    // Each unit gets its own instance of the view, so the scene object is tied to the end of that
    // unit.
    UnitAttachments::DestroyWithUnit(unit, view->GetSceneObject());

    const auto config = New<MeleeWeaponConfig>();
    config->ArcAngle = ArcAngle;
    config->Range = Range;
    config->FireFirstTime = FireFirstTime;
    config->Firerate = Firerate;
    config->CustomDamage = Damage;

    const auto weapon = New<MeleeWeapon>(*view, *config, unit, false);
    Assemble(*weapon, ProjectileInitAction);
    const Ref<FloatValue> range = RangeValue(Range);
    weapon->Init(HeroAsTarget().Create(*weapon, *range), *range);
    return weapon;
}

const TypeInfo* AddMeleeWeapon::GetComponentType() const {
    return &TypeOf<MeleeWeapon>();
}

void AddMeleeWeapon::CheckContent() const {
    RequireRange(Range);
}

DESCRIBE(LaunchProjectile, IUnitComponentCreator) {
    FIELD(Projectile);
    FIELD(Config);
    FIELD(ProjectileInitAction).Optional();
    FIELD(DamageType);
    FIELD(Damage);
    FIELD(FireFirstTime);
    FIELD(Firerate);
    FIELD(PauseBetweenProjectiles);
    FIELD(ResetFireTimeIfNoTarget);
    FIELD(Range);
    FIELD(UpdateTargetOnLaunchProjectile);
    FIELD(FindTarget).Optional();
}

Ref<IUpdatable> LaunchProjectile::Create(Unit& unit) {
    const auto weapon = New<RangedWeapon>(FindOrCreateView(unit), *CreateWeaponConfig(), unit, false);
    Assemble(*weapon, ProjectileInitAction);

    const Ref<FloatValue> range = RangeValue(Range);
    const Ref<IWeaponFindTarget> finder =
        FindTarget ? FindTarget->Create(*weapon, *range) : HeroAsTarget().Create(*weapon, *range);
    UnitAttachments::DestroyWithUnit(unit, *finder);
    weapon->Init(finder, *range, ResetFireTimeIfNoTarget);
    return weapon;
}

// Reuses a WeaponView on the unit's figure if there is one. Otherwise it makes an object named
// after the projectile, puts it at the unit's position and attaches it. A unit without a figure
// takes the second way as well.
WeaponView& LaunchProjectile::FindOrCreateView(Unit& unit) const {
    const Handle<UnitView> figure = unit.Transform->View;
    if (const Handle<WeaponView> view = figure ? figure->GetComponent<WeaponView>() : nullptr) {
        return *view;
    }
    const Handle<SceneObject> object = SceneObject::Create(Projectile->GetSceneObject().Name());
    object->GetTransform().SetPosition(Vector3(unit.Transform->Position));
    unit.Transform->Attach(object->GetTransform());
    // Only an object made here is registered; a view found above came with the figure and is left
    // alone.
    UnitAttachments::DestroyWithUnit(unit, *object);
    return *object->AddComponent<WeaponView>();
}

Ref<DirectProjectileWeaponConfig> LaunchProjectile::CreateWeaponConfig() const {
    const auto config = New<DirectProjectileWeaponConfig>();
    // Aiming is off for every weapon made here; no field of the creator turns it on.
    config->DisableAiming = true;
    config->Projectile = Projectile;
    config->Config = Config;
    config->FireFirstTime = FireFirstTime;
    config->Firerate = Firerate;
    config->Range = Range;
    config->DamageType = DamageType;
    config->CustomDamage = Damage;
    config->PauseBetweenProjectiles = PauseBetweenProjectiles;
    config->UpdateTargetOnLaunchProjectile = UpdateTargetOnLaunchProjectile;
    return config;
}

const TypeInfo* LaunchProjectile::GetComponentType() const {
    return &TypeOf<RangedWeapon>();
}

void LaunchProjectile::CheckContent() const {
    // With a FindTarget a Range of 0 passes, because the check is tied to the default finder.
    if (!FindTarget) {
        RequireRange(Range);
    }
}

DESCRIBE(UnitPauseMoveWhenShot, IUnitComponentCreator) {}

// The weapon is looked up once, here, so the entry that adds it must already have run; otherwise
// the handle stays null and the watcher never pauses the unit.
Ref<IUpdatable> UnitPauseMoveWhenShot::Create(Unit& unit) {
    const auto instance = New<Instance>();
    instance->Unit = unit;
    instance->Weapon = unit.GetComponent<Weapon>();
    return instance;
}

const TypeInfo* UnitPauseMoveWhenShot::GetComponentType() const {
    return &TypeOf<Instance>();
}

void UnitPauseMoveWhenShot::Instance::Update(float time) {
    IUnitMove& move = *Unit->Move;
    const bool isAttacking = Weapon && Weapon->Animations().IsAttacking;
    if (isAttacking) {
        move.SetFacingDirection(Weapon->LastTargetPosition - Unit->Transform->Position);
    }
    // Acts only on a change, so the pause is taken off once and given back once, however long the
    // attack lasts; doing it on each update would pile up pauses. A multiplier of 1 becomes -9999
    // during the attack. If something else lowers it by 0.25 meanwhile, the end gives 0.75, not 1.
    if (isAttacking != PauseMove) {
        PauseMove = isAttacking;
        move.SetSpeedMultiplayer(move.SpeedMultiplayer() + (PauseMove ? -MovePauseMultiplier : MovePauseMultiplier));
    }
}

}
