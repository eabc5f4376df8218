/*
 * Hands weapon bonuses, modificators and extra projectile or explosion actions to the hero. Each
 * Apply passes its fields on as one entry and does not look at the weapons. Where there is a
 * Weapon condition, it travels with the entry and is not tested here.
 */
#include "battle/behaviours/vocabulary/hero/WeaponBonusActions.h"

#include "battle/behaviours/vocabulary/IProjectileAction.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/weapons/IWeaponCondition.h"
#include "battle/units/weapons/IWeaponModificator.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"

namespace game {

// The bonus and modificator actions also name IWeaponBonusAction as a base; the projectile and
// explosion actions below name HeroAction alone.
DESCRIBE(HeroActions::AddHeroStatWeaponBonus, HeroAction, IWeaponBonusAction) {
    FIELD(Weapon).Optional();
    FIELD(Type);
    FIELD(Value);
}

void HeroActions::AddHeroStatWeaponBonus::Apply(Hero& hero, const UnitActionContext& context) {
    // The getter is read now, so the bonus carries a fixed number and does not follow later
    // changes.
    hero.AddWeaponBonus({Weapon, Type, Value->Get()});
}

DESCRIBE(HeroActions::AddHeroWeaponDamageBonus, HeroAction, IWeaponBonusAction) {
    FIELD(Bonus);
}

void HeroActions::AddHeroWeaponDamageBonus::Apply(Hero& hero, const UnitActionContext& context) {
    hero.AddWeaponDamageBonus(Bonus);
}

DESCRIBE(HeroActions::AddHeroWeaponCritChanceBonus, HeroAction, IWeaponBonusAction) {
    FIELD(Bonus);
}

void HeroActions::AddHeroWeaponCritChanceBonus::Apply(Hero& hero, const UnitActionContext& context) {
    hero.AddWeaponCritChanceBonus(Bonus);
}

DESCRIBE(HeroActions::AddWeaponModificator, HeroAction, IWeaponBonusAction) {
    FIELD(Weapon).Optional();
    FIELD(Modificator);
}

void HeroActions::AddWeaponModificator::Apply(Hero& hero, const UnitActionContext& context) {
    // Weapon is optional and may be null; it is passed on as it is.
    hero.AddWeaponModificator({Weapon, Modificator});
}

DESCRIBE(HeroActions::AddProjectileInitAction, HeroAction) {
    FIELD(Weapon).Optional();
    FIELD(Action);
}

void HeroActions::AddProjectileInitAction::Apply(Hero& hero, const UnitActionContext& context) {
    hero.AddProjectileInitAction({Weapon, Action});
}

DESCRIBE(HeroActions::AddExplosionAction, HeroAction) {
    FIELD(Action);
}

void HeroActions::AddExplosionAction::Apply(Hero& hero, const UnitActionContext& context) {
    // Takes no weapon condition, unlike the projectile action above.
    hero.AddExplosionAction(Action);
}

}
