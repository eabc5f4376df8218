#pragma once

#include "battle/units/weapons/WeaponView.h"

namespace game {

class MeleeProjectile;
class MeleeProjectileRangeCompensator;

/// The view of a melee weapon, which carries its hit zone.
class MeleeWeaponView final : public WeaponView {
public:
    Handle<MeleeProjectile> Projectile;
    Handle<MeleeProjectileRangeCompensator> RangeCompensator;  ///< Optional.
};

}
