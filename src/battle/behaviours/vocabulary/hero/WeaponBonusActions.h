#pragma once

#include "battle/behaviours/vocabulary/HeroAction.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/units/unit/HeroStatType.h"
#include "battle/units/unit/WeaponBonuses.h"

namespace game {

class Hero;
class IProjectileInitAction;
class IValueGetter;
class IWeaponCondition;
class IWeaponModificator;

namespace HeroActions {

/// Adds to a stat of the hero's matching weapons, now and later.
class AddHeroStatWeaponBonus final : public HeroAction, public IWeaponBonusAction {
public:
    Ref<IWeaponCondition> Weapon;  ///< None means all.
    HeroStatType Type = HeroStatType::Health;
    Ref<IValueGetter> Value;  ///< Read once.

    void Apply(Hero& hero, const UnitActionContext& context) override;
    using HeroAction::Apply;
};

/// Gives the hero's matching weapons a damage rule.
class AddHeroWeaponDamageBonus final : public HeroAction, public IWeaponBonusAction {
public:
    WeaponDamageBonus Bonus;

    void Apply(Hero& hero, const UnitActionContext& context) override;
    using HeroAction::Apply;
};

/// Gives the hero's matching weapons a critical-chance rule.
class AddHeroWeaponCritChanceBonus final : public HeroAction, public IWeaponBonusAction {
public:
    WeaponCritChanceBonus Bonus;

    void Apply(Hero& hero, const UnitActionContext& context) override;
    using HeroAction::Apply;
};

/// Changes each of the hero's matching weapons once, now and later.
class AddWeaponModificator final : public HeroAction, public IWeaponBonusAction {
public:
    Ref<IWeaponCondition> Weapon;  ///< None means all.
    Ref<IWeaponModificator> Modificator;

    void Apply(Hero& hero, const UnitActionContext& context) override;
    using HeroAction::Apply;
};

/// Sets up every projectile of the hero's matching weapons.
class AddProjectileInitAction final : public HeroAction {
public:
    Ref<IWeaponCondition> Weapon;  ///< None means all.
    Ref<IProjectileInitAction> Action;

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// From now on the action is applied, on the hero's behalf, to every other unit that an explosion hits.
class AddExplosionAction final : public HeroAction {
public:
    Ref<IUnitAction> Action;

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

}

}
