#pragma once

#include "battle/units/weapons/IWeaponModificator.h"
#include "core/values/IValue.h"

// Each value is read once, when its modificator is applied. A weapon whose finder has no such number stays as it is.

namespace game {

/// Sets how many projectiles a ranged weapon's finder asks for.
class SetProjectilesCountModificator final : public IWeaponModificator {
public:
    Ref<IFloatValue> ProjectileCount = Constant(1.0f);

    void ApplyTo(Weapon& weapon) override;
};

/// Sets the width of a fan, in degrees.
class SetDispersionAngleModificator final : public IWeaponModificator {
public:
    Ref<IFloatValue> DispersionAngle = Constant(1.0f);

    void ApplyTo(Weapon& weapon) override;
};

/// Raises the chance, in percent, that any weapon is ready again as soon as its attack ends.
class AddInstantReloadChanceModificator final : public IWeaponModificator {
public:
    Ref<IFloatValue> Chance = Constant(100.0f);

    void ApplyTo(Weapon& weapon) override;
};

namespace HeroFavoriteWeaponTraits {

/// Adds projectiles.
class AddProjectilesModificator final : public IWeaponModificator {
public:
    Ref<IFloatValue> ProjectileCount = Constant(1.0f);

    void ApplyTo(Weapon& weapon) override;
};

/// Lets a NearestEnemy finder pick more enemies.
class AddTargetsCountModificator final : public IWeaponModificator {
public:
    Ref<IFloatValue> Count = Constant(1.0f);
    bool RepeatTargetsIfNotEnough = false;

    void ApplyTo(Weapon& weapon) override;
};

/// Adds a share of the projectiles that there are, and at least one.
class AddProjectilesPercentModificator final : public IWeaponModificator {
public:
    Ref<IFloatValue> AddPercent = Constant(10.0f);

    void ApplyTo(Weapon& weapon) override;
};

/// Widens a fan by a share of its width.
class AddDispersionAnglePercentModificator final : public IWeaponModificator {
public:
    Ref<IFloatValue> AddPercent = Constant(25.0f);

    void ApplyTo(Weapon& weapon) override;
};

/// Widens a fan by some degrees.
class AddDispersionAngleModificator final : public IWeaponModificator {
public:
    Ref<IFloatValue> Add = Constant(10.0f);

    void ApplyTo(Weapon& weapon) override;
};

}

}
