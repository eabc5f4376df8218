#pragma once

#include "battle/behaviours/vocabulary/HeroAction.h"
#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "battle/units/unit/WeaponBonuses.h"

namespace game {

class DirectProjectile;
class DirectProjectileInit;
class Hero;
class IDirectProjectileInit;
class IProjectileInitAction;
class IValueGetter;
class IWeaponCondition;
struct UnitActionContext;

namespace HeroActions {

/// Changes every n-th shot of the hero's matching weapons.
class AddShootModifier final : public HeroAction {
public:
    std::string Id;
    Ref<IWeaponCondition> Weapon;  ///< Optional. By default, the weapon that the meta-game is building.
    Ref<IValueGetter> EveryShootNum = New<ValueGetters::Value>(5.0f);
    std::vector<HeroStatBonus> StatBonuses;
    Handle<DirectProjectile> Projectile;  ///< Optional.
    bool OverrideProjectileConfig = false;
    Ref<DirectProjectileInit> Config;  ///< Optional. Only with OverrideProjectileConfig.
    std::vector<Ref<IDirectProjectileInit>> CreateActions;
    Ref<IProjectileInitAction> InitAction;  ///< Optional.

    AddShootModifier();
    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// Undoes AddShootModifier.
class RemoveShootModifier final : public HeroAction {
public:
    std::string Id;

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

}

}
