#pragma once

#include "engine/object/Handle.h"
#include "engine/reflect/TypeInfo.h"

#include <string>

namespace game {

class DirectProjectile;
class IFloatValue;
class IValue;
class IWeaponFindTargetCreatorRanged;
class WeaponConfig;
class WeaponView;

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

/// Gives the weapon another look: a melee weapon takes only a melee view.
class ChangeWeaponViewModificator final : public IWeaponConfigModificator {
public:
    Handle<WeaponView> View;

    void ApplyTo(WeaponConfig& weapon) override;
};

/// Sets a variable of the weapon's own scope.
class SetWeaponContextVariable final : public IWeaponConfigModificator {
public:
    std::string Name;
    Ref<IValue> Value;

    void ApplyTo(WeaponConfig& weapon) override;
};

/// Multiplies a number variable of the weapon's own scope, which then holds the product as a constant.
class MultiplyWeaponContextVariable final : public IWeaponConfigModificator {
public:
    std::string Name;
    Ref<IFloatValue> Value;

    void ApplyTo(WeaponConfig& weapon) override;
};

}
