/*
 * Registers changes to the hero's shots and removes them again. Adding builds a
 * WeaponShootModifier from the action's fields and hands it to the hero; removing passes nothing
 * but an id, so a pair of actions must carry the same Id.
 */
#include "battle/behaviours/vocabulary/hero/ShootModifierActions.h"

#include "battle/behaviours/vocabulary/IProjectileAction.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/projectiles/DirectProjectile.h"
#include "battle/units/projectiles/DirectProjectileInit.h"
#include "battle/units/projectiles/IDirectProjectileInit.h"
#include "battle/units/weapons/IWeaponCondition.h"
#include "battle/units/weapons/WeaponConditions.h"
#include "battle/units/weapons/WeaponShootModifier.h"
#include "core/values/IValueGetter.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(HeroActions::AddShootModifier, HeroAction) {
    FIELD(Id);
    FIELD(Weapon).Optional();
    FIELD(EveryShootNum);
    FIELD(StatBonuses);
    FIELD(Projectile).Optional();
    FIELD(OverrideProjectileConfig);
    FIELD(Config).Optional();
    FIELD(CreateActions);
    FIELD(InitAction).Optional();
}

HeroActions::AddShootModifier::AddShootModifier() {
    // Built here because the header only declares the condition type, while this file includes its
    // definition.
    Weapon = New<WeaponConditions::IsOwner>();
}

void HeroActions::AddShootModifier::Apply(Hero& hero, const UnitActionContext& context) {
    // A new object for each Apply, so that two applications do not share one modifier.
    const auto modifier = New<WeaponShootModifier>();
    modifier->Id = Id;
    modifier->ToWeapon = Weapon;
    // The getter is read now; if its value changes later, this modifier keeps its number.
    modifier->ToShoot = Math::ToInt(EveryShootNum->Get());
    modifier->StatBonuses = StatBonuses;
    modifier->Projectile = Projectile;
    // A Config that is filled in while the flag is off is not passed on.
    modifier->ProjectileConfig = OverrideProjectileConfig ? Config : nullptr;
    modifier->CreateActions = CreateActions;
    modifier->InitAction = InitAction;
    hero.AddShootModifier(modifier);
}

DESCRIBE(HeroActions::RemoveShootModifier, HeroAction) {
    FIELD(Id);
}

void HeroActions::RemoveShootModifier::Apply(Hero& hero, const UnitActionContext& context) {
    hero.RemoveShootModifier(Id);
}

}
