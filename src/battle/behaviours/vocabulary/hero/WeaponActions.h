#pragma once

#include "battle/behaviours/vocabulary/HeroAction.h"
#include "battle/runtime/hero/Hero.h"

namespace game {

class IWeaponAction;
class IWeaponCondition;
struct UnitActionContext;
class WeaponConfig;

namespace HeroActions {

/// Gives the hero another weapon.
class AddWeapon final : public HeroAction {
public:
    Ref<WeaponConfig> Weapon;

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// Takes one weapon of a kind away.
class RemoveWeapon final : public HeroAction {
public:
    Ref<WeaponConfig> Weapon;

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// Takes every weapon away.
class RemoveAllWeapon final : public HeroAction {
public:
    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// Strengthens a held weapon of that kind if it can, or else adds one.
class MergeWeapon final : public HeroAction {
public:
    Ref<WeaponConfig> Weapon;
    WeaponMergeMode MergeMode = WeaponMergeMode::AddProjectiles;

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// Applies an action to the hero's weapons.
class WeaponAction final : public HeroAction {
public:
    Ref<IWeaponCondition> Weapon;  ///< None means all.
    Ref<IWeaponAction> Action;     ///< Optional.

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// The same, for the weapons whose view no such action has changed yet.
class WeaponViewChangeAction final : public HeroAction {
public:
    Ref<IWeaponCondition> Weapon;  ///< None means all.
    Ref<IWeaponAction> Action;     ///< Optional.

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

}

}
