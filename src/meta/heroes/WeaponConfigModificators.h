#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

class DirectProjectile;
class IFloatValue;
class IWeaponFindTargetCreatorRanged;
class WeaponConfig;

/// A change to a freshly copied battle weapon configuration, which an item's trait puts on its weapon.
class IWeaponConfigModificator : public virtual Object {
public:
    virtual void ApplyTo(WeaponConfig& weapon) = 0;
};

/// Multiplies the weapon's damage, or wraps its advanced damage in a product.
class MultiplyWeaponDamageModificator final : public IWeaponConfigModificator {
public:
    float Multiplier = 1;

    void ApplyTo(WeaponConfig& weapon) override;
};

/// Gives a weapon whose projectiles fly another projectile.
class ChangeDirectProjectileModificator final : public IWeaponConfigModificator {
public:
    Handle<DirectProjectile> Projectile;

    void ApplyTo(WeaponConfig& weapon) override;
};

/// Gives a ranged weapon another way of finding its targets.
class ChangeFindTargetModificator final : public IWeaponConfigModificator {
public:
    Ref<IWeaponFindTargetCreatorRanged> FindTarget;

    void ApplyTo(WeaponConfig& weapon) override;
};

/// Sets the speed of the projectiles of a weapon whose projectiles fly.
class SetProjectileSpeedModificator final : public IWeaponConfigModificator {
public:
    Ref<IFloatValue> Speed;

    void ApplyTo(WeaponConfig& weapon) override;
};

// TODO(heroes): the weapon view and the weapon's context variable modificators.

}
