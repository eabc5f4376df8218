#pragma once

#include "core/values/Value.h"

namespace game {

class WeaponConfig;

/// A number of the weapon that the meta-game is building; 0 at any other time.
class WeaponConfigFloatValue : public ValueFloatWithoutInputs {
public:
    float Get() final;

private:
    virtual float GetImpl(const WeaponConfig& config) const = 0;
};

/// Its damage, with the current hero's attack.
class WeaponDamage final : public WeaponConfigFloatValue {
    float GetImpl(const WeaponConfig& config) const override;
};

/// Its range.
class WeaponRange final : public WeaponConfigFloatValue {
    float GetImpl(const WeaponConfig& config) const override;
};

/// How many units one projectile or swing of it can hit.
class WeaponConfigHitCount final : public WeaponConfigFloatValue {
    float GetImpl(const WeaponConfig& config) const override;
};

/// The size of its fan of projectiles; 0 when it fires no fan.
class WeaponConfigMultishotCount final : public WeaponConfigFloatValue {
    float GetImpl(const WeaponConfig& config) const override;
};

}
