/*
 * Registers the fields of two plain data types with reflection, marking as optional those
 * references that content may leave out.
 */
#include "battle/units/weapons/WeaponShootModifier.h"

#include "battle/behaviours/vocabulary/IProjectileAction.h"
#include "battle/units/projectiles/DirectProjectile.h"
#include "battle/units/projectiles/DirectProjectileInit.h"
#include "battle/units/projectiles/IDirectProjectileInit.h"
#include "battle/units/weapons/IWeaponCondition.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(WeaponShootModifier) {
    FIELD(Id);
    FIELD(ToWeapon).Optional();
    FIELD(ToShoot);
    FIELD(StatBonuses);
    FIELD(Projectile).Optional();
    FIELD(ProjectileConfig).Optional();
    FIELD(CreateActions);
    FIELD(InitAction).Optional();
}

DESCRIBE(WeaponProjectileInitAction) {
    FIELD(ToWeapon).Optional();
    // Not optional, unlike the same field above: without it the entry would have nothing to add.
    FIELD(InitAction);
}

}
