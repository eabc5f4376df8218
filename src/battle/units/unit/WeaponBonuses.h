#pragma once

#include "battle/units/unit/HeroStatType.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class ICritChanceBonus;
class IDamageBonus;
class IWeaponCondition;
class IWeaponModificator;

/// An addition to one stat.
struct HeroStatBonus {
    HeroStatType Stat = HeroStatType::Health;
    float Value = 0.0f;
};

/// An addition to one stat of the hero's weapons. Here and below, no condition means every weapon.
struct WeaponHeroBonus {
    Ref<IWeaponCondition> ToWeapon;
    HeroStatType Stat = HeroStatType::Health;
    float Value = 0.0f;
};

/// A damage rule for the hero's weapons.
struct WeaponDamageBonus {
    Ref<IWeaponCondition> ToWeapon;
    Ref<IDamageBonus> Bonus;
};

/// A critical-chance rule for the hero's weapons.
struct WeaponCritChanceBonus {
    Ref<IWeaponCondition> ToWeapon;
    Ref<ICritChanceBonus> Bonus;
};

/// A change made once to each of the hero's weapons.
struct WeaponModificator {
    Ref<IWeaponCondition> Condition;
    Ref<IWeaponModificator> Modificator;
};

}
