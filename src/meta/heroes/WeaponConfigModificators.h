#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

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

// TODO(heroes): the view, projectile, target finder, context variable and projectile speed modificators.

}
