/*
 * Tells content which fields a melee view has; only RangeCompensator may be missing.
 */
#include "battle/units/weapons/MeleeWeaponView.h"

#include "battle/units/projectiles/MeleeProjectile.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(MeleeWeaponView, WeaponView) {
    FIELD(Projectile);
    FIELD(RangeCompensator).Optional();
}

}
